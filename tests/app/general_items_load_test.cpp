// Opening a project checks the general items the edits take against the storey
// count of a project just reset, only where a text changes; core only, no window.

#include <gtest/gtest.h>

#include "model/GeneralItems.h"
#include "model/ProjectData.h"

namespace {

GeneralItemsInput Shown() {
  GeneralItemsInput in = GeneralItemsAtCreation();
  const GeneralItemsInput defaults = GeneralItemDefaults();
  for (int k : kGeneralItemDefaultEdits) in.Edit[static_cast<std::size_t>(k)] = defaults.Edit[static_cast<std::size_t>(k)];
  return in;
}

GeneralItemsCheckedTexts CheckedAsShown(const GeneralItemsInput& shown) {
  return {shown.Edit[5], shown.Edit[6], shown.Edit[18], shown.Edit[19]};
}

TEST(GeneralItemsLoad, ChecksRunAgainstTheResetStoreyCountInTheOrderOfTheEdits) {
  struct Case {
    const char* what;
    const char *edit5, *edit6, *edit18, *edit19;
    int loadedStoreys;  // what the file holds; the checks never read it
    QStringList messages;
  };
  const Case cases[] = {
      // A one-storey project has no upper storey height: it is 0, and while the
      // storey count still reads 2 that is too small.
      {"one storey, 2F height 0", "12.0", "0", "0", "2800", 1,
       {QStringLiteral("2階の階高が小さすぎです！")}},
      {"two storeys, fine", "60.0", "50.0", "2900", "2800", 2, {}},
      {"floor areas over 300 in total, both heights too tall", "160.0", "150.0", "3600", "3500", 2,
       {QStringLiteral("延べ床面積が300㎡を超えています！"), QStringLiteral("2階の階高が3500mmを超えています！"),
        QStringLiteral("1階の階高が3500mmを超えています！")}},
      // A 1F area of 300 warns in a one-storey project only: not while loading.
      {"one storey, 1F area 300", "300.0", "0", "0", "2800", 1,
       {QStringLiteral("延べ床面積が300㎡を超えています！"), QStringLiteral("2階の階高が小さすぎです！")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GeneralItemsInput shown = Shown();
    GeneralItemsInput loaded = shown;
    loaded.Edit[5] = QString::fromUtf8(c.edit5);
    loaded.Edit[6] = QString::fromUtf8(c.edit6);
    loaded.Edit[18] = QString::fromUtf8(c.edit18);
    loaded.Edit[19] = QString::fromUtf8(c.edit19);
    ProjectData p;
    ResetProjectData(p);
    p.StoreyCount = c.loadedStoreys;
    GeneralItemsCheckedTexts checked = CheckedAsShown(shown);
    EXPECT_EQ(CheckLoadedGeneralItems(shown, loaded, 2, checked, p), c.messages);
    EXPECT_EQ(p.StoreyCount, c.loadedStoreys);
    EXPECT_DOUBLE_EQ(p.StoreyHeight[Floor2F], loaded.Edit[18].toDouble());
    EXPECT_DOUBLE_EQ(p.FloorArea[Floor1F], loaded.Edit[5].toDouble());
    EXPECT_EQ(checked.Edit18, loaded.Edit[18]);
  }
}

// A text the edit already shows is no change: its check does not run, stores
// nothing and tells nothing.
TEST(GeneralItemsLoad, AnUnchangedTextIsNotChecked) {
  GeneralItemsInput shown = Shown();
  shown.Edit[18] = QStringLiteral("0");
  const GeneralItemsInput loaded = shown;
  ProjectData p;
  ResetProjectData(p);
  p.StoreyHeight[Floor2F] = 1234;
  GeneralItemsCheckedTexts checked = CheckedAsShown(shown);
  EXPECT_TRUE(CheckLoadedGeneralItems(shown, loaded, 2, checked, p).isEmpty());
  EXPECT_DOUBLE_EQ(p.StoreyHeight[Floor2F], 1234);
}

// Letters are told when the text turns to them, as when the user types them;
// a text that already held letters is not told again.
TEST(GeneralItemsLoad, LettersAreToldOnceAsTheChecksSawThem) {
  const GeneralItemsInput shown = Shown();
  GeneralItemsInput loaded = shown;
  loaded.Edit[19] = QStringLiteral("abc");
  ProjectData p;
  ResetProjectData(p);
  GeneralItemsCheckedTexts checked = CheckedAsShown(shown);
  EXPECT_EQ(CheckLoadedGeneralItems(shown, loaded, 2, checked, p).size(), 1);
  GeneralItemsInput again = loaded;
  again.Edit[19] = QStringLiteral("abcd");
  EXPECT_TRUE(CheckLoadedGeneralItems(loaded, again, 2, checked, p).isEmpty());
}

}  // namespace
