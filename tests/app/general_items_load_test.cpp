// Opening a project checks the general items the edits take against the storey
// count of the project opened, only where a text changes and the item counts
// for that storey count; core only, no window.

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

TEST(GeneralItemsLoad, ChecksRunAgainstTheOpenedStoreyCountInTheOrderOfTheEdits) {
  struct Case {
    const char* what;
    const char *edit5, *edit6, *edit18, *edit19;
    int storeys;  // the project opened
    QStringList messages;
  };
  const Case cases[] = {
      // A one-storey house has no upper storey: its height and upper legal
      // area are not checked, whatever they hold.
      {"one storey, 2F height 0", "12.0", "0", "0", "2800", 1, {}},
      {"one storey, leftover upper items", "58.00", "250.0", "3200", "2800", 1, {}},
      {"two storeys, fine", "60.0", "50.0", "2900", "2800", 2, {}},
      {"two storeys, 2F height 0", "60.0", "50.0", "0", "2800", 2, {QStringLiteral("2階の階高が小さすぎです！")}},
      {"floor areas over 300 in total, both heights too tall", "160.0", "150.0", "3600", "3500", 2,
       {QStringLiteral("延べ床面積が300㎡を超えています！"), QStringLiteral("2階の階高が3500mmを超えています！"),
        QStringLiteral("1階の階高が3500mmを超えています！")}},
      {"one storey, 1F area 300", "300.0", "0", "0", "2800", 1, {QStringLiteral("1階の床面積が300㎡を超えています！")}},
      {"two storeys, 1F area 300", "300.0", "0", "2800", "2800", 2,
       {QStringLiteral("延べ床面積が300㎡を超えています！")}},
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
    p.StoreyCount = c.storeys;
    GeneralItemsCheckedTexts checked = CheckedAsShown(shown);
    EXPECT_EQ(CheckLoadedGeneralItems(shown, loaded, c.storeys, checked, p), c.messages);
    EXPECT_EQ(p.StoreyCount, c.storeys);
    // An upper item that does not count stores nothing: it stays 0.
    EXPECT_DOUBLE_EQ(p.StoreyHeight[Floor2F], c.storeys == 2 ? loaded.Edit[18].toDouble() : 0.0);
    EXPECT_DOUBLE_EQ(p.FloorArea[Floor1F], loaded.Edit[5].toDouble());
    EXPECT_EQ(checked.Edit18, loaded.Edit[18]);
    EXPECT_EQ(checked.Edit6, loaded.Edit[6]);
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
