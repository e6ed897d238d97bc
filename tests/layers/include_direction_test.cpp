// Every #include in src/ runs downward through the layers (model, draw, file,
// the subsystems' cores, ui, their forms, app); checked over the source files.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The cores, from the bottom.
constexpr std::array<const char*, 10> kCores = {"model", "draw",  "file",   "reftable", "plan",
                                                 "walls", "calc", "nvalue", "balance",  "print"};

// Gives a core folder its place in kCores, from model at 0 up to print at 9, so a larger rank is a
// higher layer; ui, app and unknown folders get no rank.
std::optional<int> CoreRank(const std::string& folder) {
  const auto it = std::find(kCores.begin(), kCores.end(), folder);
  if (it == kCores.end()) return std::nullopt;
  return static_cast<int>(it - kCores.begin());
}

// rfind from position 0 matches only a prefix, so "WallUnit_x.h" is no form.
bool IsForm(const std::string& fileName) { return fileName.rfind("Unit_", 0) == 0; }

// Why `file` (a path under src/, "plan/KeyPlanInput.cpp") may not include
// `header` (as written, "draw/Canvas.h"); empty when it may.
std::string Refusal(const std::string& file, const std::string& header) {
  // An include with no slash, such as "Canvas.h", is refused first, so every later check can take
  // the folder as the text before the first slash.
  const auto slash = header.find('/');
  if (slash == std::string::npos) return "an include names its folder under src/";
  const std::string to = header.substr(0, slash);
  const bool toForm = IsForm(header.substr(slash + 1));
  const std::string from = file.substr(0, file.find('/'));
  const bool fromForm = IsForm(file.substr(file.find('/') + 1));
  const std::optional<int> fromCore = CoreRank(from), toCore = CoreRank(to);

  // The target must be a core, ui or app; "gui/Canvas.h" stops here.
  if (!toCore && to != "ui" && to != "app") return to + "/ is no layer";
  // app is the top layer and may include from every layer, the subsystems' forms among them.
  if (from == "app") return {};
  if (from == "ui") {
    // ui may include itself and any core file that is no form, but no app and no subsystem's form;
    // ui/Unit_UiServices.cpp including plan/Unit_Shitsu.h is refused.
    if (to == "ui" || (toCore && !toForm)) return {};
    return "ui/ sits below the subsystems' forms and app/";
  }
  // From here on, from is a core folder, so *fromCore can be read below.
  if (!fromCore) return from + "/ is no layer";
  if (fromForm) {
    // A form may include ui, any non-form core header, or anything in its own folder;
    // walls/Unit_Wall.cpp may include print/PrintSheets.h although print ranks above walls, but
    // not plan/Unit_Fuse.h.
    if (to == "ui" || (toCore && !toForm) || to == from) return {};
    return "a subsystem's forms include cores, ui/ and their own folder";
  }
  // After this test and the form test, to is a core folder, so *toCore exists for the rank
  // comparison.
  if (to == "ui" || to == "app") return "a core includes no ui/ or app/";
  if (toForm) return "a core includes no form (Unit_*)";
  // Equal ranks pass, so a core may include within its own folder; draw (1) including plan (4) is
  // refused.
  if (*toCore > *fromCore) return "includes a layer above its own";
  return {};
}

// Checks the rule against fixed pairs before it is trusted on the real tree.
TEST(IncludeDirection, TheRuleRefusesWhatRunsUpward) {
  const struct {
    const char* file;
    const char* header;
    bool allowed;
  } cases[] = {
      {"walls/WallSpecs.cpp", "model/GeneralItems.h", true},
      {"plan/KeyPlanDrawing.cpp", "draw/Canvas.h", true},
      {"plan/KeyPlanInput.h", "plan/KeyPlanWindow.h", true},
      {"model/ProjectData.h", "file/ProjectImage.h", false},
      {"file/ProjectImageWindows.cpp", "walls/WallSpecs.h", false},
      {"draw/PlanGrids.cpp", "plan/KeyPlanDrawing.h", false},
      {"plan/KeyPlanInput.cpp", "ui/Unit_UiServices.h", false},
      {"walls/WallDrawing.cpp", "walls/Unit_Wall.h", false},
      {"walls/WallDrawing.cpp", "app/Unit_Main.h", false},
      {"walls/Unit_Wall.cpp", "walls/WallDrawing.h", true},
      {"walls/Unit_Wall.cpp", "print/PrintSheets.h", true},  // forms sit above every core
      {"walls/Unit_Wall.h", "ui/Unit_PlanBox.h", true},
      {"walls/Unit_Wall.cpp", "plan/Unit_Fuse.h", false},
      {"walls/Unit_Wall.cpp", "app/Unit_Main.h", false},
      {"ui/Unit_UiServices.cpp", "plan/Unit_Shitsu.h", false},
      {"ui/Unit_PlanBox.cpp", "draw/QPainterCanvas.h", true},
      {"app/Unit_Main.cpp", "walls/Unit_Wall.h", true},
      {"app/main.cpp", "ui/Unit_UiServices.h", true},
      {"plan/KeyPlanInput.cpp", "Canvas.h", false},
      {"plan/KeyPlanInput.cpp", "gui/Canvas.h", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Refusal(c.file, c.header).empty(), c.allowed) << c.file << " -> " << c.header;
}

TEST(IncludeDirection, NoIncludeInSrcRunsUpward) {
  const fs::path src = HORUNDA_SOURCE_DIR;
  ASSERT_TRUE(fs::is_directory(src)) << src;
  // Only quoted includes are checked against the layers; angle-bracket library includes are
  // skipped unless they match qtModule.
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  // Module-qualified Qt headers get past the include roots of the targets:
  // model/ uses Qt Core only, and no core uses widgets.
  const std::regex qtModule(R"re(^\s*#\s*include\s*<(QtGui|QtWidgets|QtPrintSupport)/)re");
  std::vector<std::string> faults;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
    ++files;
    // Relative paths with forward slashes give the "folder/name" form Refusal expects, whatever
    // the platform.
    const std::string file = fs::relative(path, src).generic_string();
    std::ifstream in(path);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      std::smatch m;
      // A Qt module include is judged only here: a non-form core file may name QtGui unless it is
      // in model/, and may never name QtWidgets or QtPrintSupport; forms, ui and app may name any.
      if (std::regex_search(line, m, qtModule)) {
        const std::string folder = file.substr(0, file.find('/'));
        const bool core = CoreRank(folder) && !IsForm(path.filename().string());
        if (core && (folder == "model" || m[1] != "QtGui"))
          faults.push_back("src/" + file + ":" + std::to_string(n) + ": " + m[1].str() + " in a core of " + folder + "/");
        continue;
      }
      if (!std::regex_search(line, m, include)) continue;
      if (const std::string why = Refusal(file, m[1]); !why.empty())
        faults.push_back("src/" + file + ":" + std::to_string(n) + ": #include \"" + m[1].str() + "\": " + why);
    }
  }
  // A low count means the walk found the wrong tree, where an empty fault list would prove
  // nothing.
  EXPECT_GT(files, 50);
  // Every fault is reported, not only the first.
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

}  // namespace
