// The tool columns of the bearing-wall window's placing pages, laid out as the
// pages show them, the tools they give the plans, and the names of the
// definitions page's controls.

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

#include "ui/Unit_ChoiceList.h"
#include "walls/Unit_Wall.h"

namespace {

// Row height of the type lists.
constexpr int kTypeListRowHeight = 13;

// Builds a caption label with its object name and its geometry fixed, aligned top-left so a
// wrapped note starts at its top corner. The notes pass wrap = true with a fixed width, so each
// line breaks at that width.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y, int w,
                  int h, bool wrap) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(x, y, w, h);
  l->setWordWrap(wrap);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

// Every edit of the tool columns is 21 px high and has its input method turned off, so typing goes
// straight in as plain characters.
QLineEdit* MakeEdit(QWidget* parent, const QString& name, int x, int y, int w) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setGeometry(x, y, w, 21);
  // The input method stays closed: these are number fields.
  e->setAttribute(Qt::WA_InputMethodEnabled, false);
  return e;
}

// Radio buttons are 20 px high. MakeKindRows spaces their rows 24 px apart, which leaves a 4 px
// gap between rows.
QRadioButton* MakeRadio(QWidget* parent, const QString& name, const QString& caption, int x, int y,
                        int w) {
  auto* r = new QRadioButton(caption, parent);
  r->setObjectName(name);
  r->setGeometry(x, y, w, 20);
  return r;
}

// Builds the type list as a TChoiceList and returns it through its QListWidget base. Each item
// asks for a height of kTypeListRowHeight (13 px), and each box is sized to hold all of its items.
// For example, ListBox2 has 8 items (104 px) in 110 px, ListBox7 has 7 items (91 px) in 96 px, and
// ListBox3 and ListBox8 have 3 items (39 px) in 44 px.
QListWidget* MakeList(QWidget* parent, const char* name, const QStringList& items, int x, int y,
                      int w, int h) {
  auto* l = new TChoiceList(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(x, y, w, h);
  // Rows as tall as the boxes were laid out for, so every item shows.
  l->setUniformItemSizes(true);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (const QString& text : items) {
    auto* item = new QListWidgetItem(text, l);
    item->setSizeHint(QSize(w - 4, kTypeListRowHeight));
  }
  return l;
}

// A run of radio buttons, each with its edit beside it, in a group box.
void MakeKindRows(QGroupBox* box, int firstNumber, const QStringList& captions, int top,
                  int editWidth, std::initializer_list<QRadioButton**> radios,
                  std::initializer_list<QLineEdit**> edits) {
  // Walks radios, edits and captions in step by position, so edits and captions need at least as
  // many entries as radios. The numbers run from firstNumber: GroupBox3 gets
  // RadioButton11..RadioButton15 with Edit11..Edit15 at y = 18, 42, 66, 90 and 114. Each radio is
  // at x 8 and each edit at x 94.
  int i = 0;
  auto edit = edits.begin();
  for (QRadioButton** radio : radios) {
    *radio = MakeRadio(box, QStringLiteral("RadioButton%1").arg(firstNumber + i), captions[i], 8,
                       top + 24 * i, 84);
    **edit = MakeEdit(box, QStringLiteral("Edit%1").arg(firstNumber + i), 94, top + 24 * i, editWidth);
    ++edit;
    ++i;
  }
}

// The selected row of a kind list, -1 for none.
int SelectedRow(const QListWidget* list) {
  // Takes the first item of the selection and returns its position in the list. The result is the
  // list row, not any number printed in the item's text.
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.first());
}

// Returns the position, in the order given, of the first checked button, or -1 if none is checked.
// Radio buttons are auto-exclusive within their parent. GroupBox2 and GroupBox3 are separate
// parents, so a quasi kind and a reduction row are checked independently of each other.
int CheckedIndex(std::initializer_list<const QRadioButton*> radios) {
  int i = 0;
  for (const QRadioButton* r : radios) {
    if (r->isChecked()) return i;
    ++i;
  }
  return -1;
}

}  // namespace

// ---------------------------------------------------------------------------
// Tool columns

void TForm_Wall::BuildBearingTools() {
  TPlanPage* p = TabSheet4;
  // The zoom and underlay pairs come back as two-element arrays, and each array's callback carries
  // WallPage::BearingWalls. The zoom callback passes its zoom percentage and the underlay callback
  // passes whether the underlay is on.
  const auto zoom = p->AddZoomPair("SpeedButton100", "SpeedButton200",
                                   [this](int z) { ZoomClick(WallPage::BearingWalls, z); });
  SpeedButton100 = zoom[0];
  SpeedButton200 = zoom[1];
  const auto underlay = p->AddUnderlayPair("SpeedButton33", "SpeedButton34",
                                           [this](bool on) { UnderlayClick(WallPage::BearingWalls, on); });
  SpeedButton33 = underlay[0];
  SpeedButton34 = underlay[1];
  // SpeedButton1, SpeedButton2 and SpeedButton3 share this group. WallToolOf reads them in that
  // order and takes the first one that is down.
  QButtonGroup* tools = MakeSpeedButtonGroup(p);
  SpeedButton1 = MakeSpeedButton(p, "SpeedButton1", QStringLiteral("面材壁"), {16, 100, 135, 25}, tools);

  // GroupBox1 has no caption, so its rows start at top 10, higher than the captioned boxes. The
  // rows land at y 10, 34, 58 and 82, and Label5 sits below them at 104.
  GroupBox1 = new QGroupBox(p);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(16, 126, 135, 139);
  MakeKindRows(GroupBox1, 1,
               {QStringLiteral("面材倍率-1"), QStringLiteral("面材倍率-2"), QStringLiteral("面材倍率-3"),
                QStringLiteral("面材倍率-4")},
               10, 31, {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4},
               {&Edit1, &Edit2, &Edit3, &Edit4});
  Label5 = MakeLabel(GroupBox1, "Label5", QStringLiteral("（表面・裏面を合計した基準壁倍率）"), 8,
                     104, 121, 34, true);

  SpeedButton2 = MakeSpeedButton(p, "SpeedButton2", QStringLiteral("筋カイ"), {16, 306, 135, 25}, tools);
  // The order of these items is the Row that WallToolOf reports for a brace: 90x90 one-way is row
  // 0, and 15x90 cross bracing is row 7.
  ListBox2 = MakeList(p, "ListBox2",
                      {QStringLiteral("90x90片筋カイ"), QStringLiteral("45x90片筋カイ"),
                       QStringLiteral("30x90片筋カイ"), QStringLiteral("15x90片筋カイ"),
                       QStringLiteral("90x90タスキ筋カイ"), QStringLiteral("45x90タスキ筋カイ"),
                       QStringLiteral("30x90タスキ筋カイ"), QStringLiteral("15x90タスキ筋カイ")},
                      16, 331, 135, 110);
  SpeedButton3 = MakeSpeedButton(p, "SpeedButton3", QStringLiteral("土壁"), {16, 449, 135, 25}, tools);
  ListBox3 = MakeList(p, "ListBox3",
                      {QStringLiteral(" 5)-厚5.5cm片面塗"), QStringLiteral("(5)-厚5.5cm両面塗"),
                       QStringLiteral("(7)-厚7cm両面塗")},
                      16, 474, 135, 44);
  Label4 = MakeLabel(p, "Label4",
                     QStringLiteral("注）なるべく大梁のライ　　ン上に耐力壁を配置　　します。"), 16,
                     530, 137, 54, true);
}

void TForm_Wall::BuildQuasiTools() {
  TPlanPage* p = TabSheet6;
  const auto zoom = p->AddZoomPair("SpeedButton101", "SpeedButton201",
                                   [this](int z) { ZoomClick(WallPage::QuasiWalls, z); });
  SpeedButton101 = zoom[0];
  SpeedButton201 = zoom[1];
  const auto underlay = p->AddUnderlayPair("SpeedButton11", "SpeedButton12",
                                           [this](bool on) { UnderlayClick(WallPage::QuasiWalls, on); });
  SpeedButton11 = underlay[0];
  SpeedButton12 = underlay[1];
  // SpeedButton6 is the only button in this group. When it is not down, WallToolOf returns an
  // empty tool for every quasi-wall plan.
  QButtonGroup* tools = MakeSpeedButtonGroup(p);  // 面材準耐力壁 is alone in its group
  SpeedButton6 = MakeSpeedButton(p, "SpeedButton6", QStringLiteral("面材準耐力壁"), {16, 105, 135, 25}, tools);

  GroupBox2 = new QGroupBox(QStringLiteral("壁倍率"), p);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(16, 132, 135, 150);
  // A captioned box starts its rows at 18 so they clear the caption. Edit7..Edit10 get their
  // number from firstNumber 7, and Label6 follows at 112, below the last row at 90.
  MakeKindRows(GroupBox2, 7,
               {QStringLiteral("面材準耐-1"), QStringLiteral("面材準耐-2"), QStringLiteral("面材準耐-3"),
                QStringLiteral("面材準耐-4")},
               18, 31, {&RadioButton7, &RadioButton8, &RadioButton9, &RadioButton10},
               {&Edit7, &Edit8, &Edit9, &Edit10});
  Label6 = MakeLabel(GroupBox2, "Label6", QStringLiteral("（表面・裏面を合計した基準壁倍率）"), 8,
                     112, 121, 34, true);

  GroupBox3 = new QGroupBox(QStringLiteral("開口低減"), p);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  GroupBox3->setGeometry(16, 290, 135, 142);
  // The five reduction rows have wider edits (35 px) than the multiplier rows (31 px). The fifth
  // row brings the box's last edit to y 114, inside its height of 142.
  MakeKindRows(GroupBox3, 11,
               {QStringLiteral("全開口"), QStringLiteral("掃出し開口"), QStringLiteral("腰窓"),
                QStringLiteral("小開口"), QStringLiteral("全壁")},
               18, 35, {&RadioButton11, &RadioButton12, &RadioButton13, &RadioButton14, &RadioButton15},
               {&Edit11, &Edit12, &Edit13, &Edit14, &Edit15});
}

void TForm_Wall::BuildBlockTools() {
  TPlanPage* p = TabSheet3;
  // SpeedButton4 and SpeedButton5 share a group. RectToolOf reports each button's Down state for
  // its own floor's structural-block plan, with no kind (-1).
  QButtonGroup* floors = MakeSpeedButtonGroup(p);
  SpeedButton4 = MakeSpeedButton(p, "SpeedButton4", QStringLiteral("1階壁構造ﾌﾞﾛｯｸ"), {16, 9, 128, 22}, floors);
  SpeedButton5 = MakeSpeedButton(p, "SpeedButton5", QStringLiteral("2階壁構造ﾌﾞﾛｯｸ"), {16, 33, 128, 22}, floors);
  Label3 = MakeLabel(p, "Label3", QStringLiteral("注）構造ブロック境界に　　大梁を配置します。"), 16,
                     70, 137, 38, true);
}

void TForm_Wall::BuildQuarterTools() {
  TPlanPage* p = TabSheet2;
  // The quarter-rectangle floors follow the same scheme as the block page. SpeedButton7 serves
  // QuarterRects1F and SpeedButton8 serves QuarterRects2F.
  QButtonGroup* floors = MakeSpeedButtonGroup(p);
  SpeedButton7 = MakeSpeedButton(p, "SpeedButton7", QStringLiteral("1階部矩形"), {16, 9, 128, 22}, floors);
  SpeedButton8 = MakeSpeedButton(p, "SpeedButton8", QStringLiteral("2階部矩形"), {16, 33, 128, 22}, floors);
  Label1 = MakeLabel(
      p, "Label1",
      QStringLiteral("注）2階直下の1階部分　　と下屋部分の区別　　　は、当ソフトが自動　　　判別します。"),
      16, 70, 137, 72, true);
}

void TForm_Wall::BuildCentroidTools() {
  TPlanPage* p = TabSheet5;
  QButtonGroup* floors = MakeSpeedButtonGroup(p);
  SpeedButton35 = MakeSpeedButton(p, "SpeedButton35", QStringLiteral("1階屋根等矩形"), {16, 9, 128, 22}, floors);
  // The kind a centroid plan gets is the row in the list, not the number in the caption. For
  // example, 4-軽い屋根 is row 3 in ListBox7 but row 0 in ListBox8.
  ListBox7 = MakeList(p, "ListBox7",
                      {QStringLiteral("1-2階床"), QStringLiteral("2-跳出しﾊﾞﾙｺﾆｰ"),
                       QStringLiteral("3-吹抜"), QStringLiteral("4-軽い屋根"),
                       QStringLiteral("5-重い屋根"), QStringLiteral("6-2階床下収納"),
                       QStringLiteral("7-1階小屋裏収納")},
                      16, 31, 128, 96);
  SpeedButton36 = MakeSpeedButton(p, "SpeedButton36", QStringLiteral("2階屋根等矩形"), {16, 162, 128, 22}, floors);
  ListBox8 = MakeList(p, "ListBox8",
                      {QStringLiteral("4-軽い屋根"), QStringLiteral("5-重い屋根"),
                       QStringLiteral("8-2階小屋裏収納")},
                      16, 184, 128, 44);
}

void TForm_Wall::NameDefinitionControls() {
  // Copies the definitions page's widget pointers into the window's fields of the same names, so
  // both sets of names reach the same controls. TabSheet1 is dereferenced here, so it must already
  // be built.
  const TWallDefinitions& d = *TabSheet1;
  ComboBox1 = d.ComboBox1; ComboBox2 = d.ComboBox2; ComboBox3 = d.ComboBox3; ComboBox4 = d.ComboBox4;
  ComboBox5 = d.ComboBox5; ComboBox6 = d.ComboBox6; ComboBox7 = d.ComboBox7; ComboBox8 = d.ComboBox8;
  ComboBox9 = d.ComboBox9; ComboBox10 = d.ComboBox10; ComboBox11 = d.ComboBox11; ComboBox12 = d.ComboBox12;
  Edit5 = d.Edit5; Edit6 = d.Edit6; Edit16 = d.Edit16; Edit17 = d.Edit17;
  Edit20 = d.Edit20; Edit21 = d.Edit21; Edit22 = d.Edit22; Edit23 = d.Edit23;
  Edit24 = d.Edit24; Edit25 = d.Edit25; Edit26 = d.Edit26; Edit27 = d.Edit27;
  Edit28 = d.Edit28; Edit29 = d.Edit29; Edit30 = d.Edit30; Edit31 = d.Edit31;
  Edit32 = d.Edit32; Edit33 = d.Edit33; Edit34 = d.Edit34; Edit35 = d.Edit35;
  Edit36 = d.Edit36; Edit37 = d.Edit37; Edit38 = d.Edit38; Edit39 = d.Edit39;
  Edit40 = d.Edit40; Edit41 = d.Edit41; Edit42 = d.Edit42; Edit43 = d.Edit43;
  Edit44 = d.Edit44; Edit45 = d.Edit45; Edit46 = d.Edit46; Edit47 = d.Edit47; Edit48 = d.Edit48;
  Edit49 = d.Edit49; Edit50 = d.Edit50; Edit51 = d.Edit51; Edit52 = d.Edit52; Edit53 = d.Edit53;
  Edit54 = d.Edit54; Edit55 = d.Edit55; Edit56 = d.Edit56; Edit57 = d.Edit57; Edit58 = d.Edit58;
  Edit59 = d.Edit59; Edit60 = d.Edit60; Edit61 = d.Edit61; Edit62 = d.Edit62; Edit63 = d.Edit63;
  Edit64 = d.Edit64; Edit65 = d.Edit65; Edit66 = d.Edit66; Edit67 = d.Edit67; Edit68 = d.Edit68;
  Edit69 = d.Edit69; Edit70 = d.Edit70; Edit71 = d.Edit71; Edit72 = d.Edit72; Edit73 = d.Edit73;
  CheckBox1 = d.CheckBox1; CheckBox2 = d.CheckBox2; CheckBox3 = d.CheckBox3; CheckBox4 = d.CheckBox4;
  CheckBox5 = d.CheckBox5; CheckBox6 = d.CheckBox6; CheckBox7 = d.CheckBox7; CheckBox8 = d.CheckBox8;
  CheckBox9 = d.CheckBox9; CheckBox10 = d.CheckBox10;
}

// ---------------------------------------------------------------------------
// What the tool columns give the plans

// The tool of a rectangle plan: its floor button's Down state and, on the
// centroid plans, the floor's kind list.
RectTool TForm_Wall::RectToolOf(PageCode code) const {
  const TForm_Wall& f = *this;
  // Each rectangle plan reads its floor's button. Only the centroid plans also carry a kind row,
  // and the others get -1. A wall-plan code falls to default and gets a value-initialised
  // RectTool.
  switch (code) {
    case PageCode::QuarterRects1F: return {f.SpeedButton7->isChecked(), -1};
    case PageCode::QuarterRects2F: return {f.SpeedButton8->isChecked(), -1};
    case PageCode::StructBlocks1F: return {f.SpeedButton4->isChecked(), -1};
    case PageCode::StructBlocks2F: return {f.SpeedButton5->isChecked(), -1};
    case PageCode::CentroidRects1F: return {f.SpeedButton35->isChecked(), SelectedRow(f.ListBox7)};
    case PageCode::CentroidRects2F: return {f.SpeedButton36->isChecked(), SelectedRow(f.ListBox8)};
    default: return {};
  }
}

// The tool of a wall plan as its tool column shows it: the speed button that is
// down, the checked kind (and reduction) with its edit, or the selected type.
WallTool TForm_Wall::WallToolOf(PageCode code) const {
  const TForm_Wall& f = *this;
  WallTool t;
  // The quasi page is told apart by WallPageOf, so both of its floor plans read the same tool
  // column. The multiplier and reduction texts are copied only when a row is checked; otherwise
  // they stay as WallTool leaves them.
  if (WallPageOf(code) == WallPage::QuasiWalls) {
    if (!f.SpeedButton6->isChecked()) return t;
    t.Kind = WallKind::PanelQuasiWall;
    t.Row = CheckedIndex({f.RadioButton7, f.RadioButton8, f.RadioButton9, f.RadioButton10});
    const QLineEdit* edits[4] = {f.Edit7, f.Edit8, f.Edit9, f.Edit10};
    if (t.Row >= 0) t.MultiplierText = edits[t.Row]->text();
    t.ReductionRow =
        CheckedIndex({f.RadioButton11, f.RadioButton12, f.RadioButton13, f.RadioButton14, f.RadioButton15});
    const QLineEdit* reductions[5] = {f.Edit11, f.Edit12, f.Edit13, f.Edit14, f.Edit15};
    if (t.ReductionRow >= 0) t.ReductionText = reductions[t.ReductionRow]->text();
    return t;
  }
  // Every other page reads the bearing column. If no speed button is down, t keeps its default
  // kind. A brace or mud wall with no selected item gets Row -1.
  if (f.SpeedButton1->isChecked()) {
    t.Kind = WallKind::PanelWall;
    t.Row = CheckedIndex({f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton4});
    const QLineEdit* edits[4] = {f.Edit1, f.Edit2, f.Edit3, f.Edit4};
    if (t.Row >= 0) t.MultiplierText = edits[t.Row]->text();
  } else if (f.SpeedButton2->isChecked()) {
    t.Kind = WallKind::Brace;
    t.Row = SelectedRow(f.ListBox2);
  } else if (f.SpeedButton3->isChecked()) {
    t.Kind = WallKind::MudWall;
    t.Row = SelectedRow(f.ListBox3);
  }
  return t;
}
