/*
 * Builds the general-items window: captions, 19 line edits and 6 choice lists placed at fixed
 * pixel positions, with their contents read into and shown from a GeneralItemsInput whose slots
 * are numbered 1 to 19 and 1 to 6. Text changes in edits 5, 6, 18 and 19 run range checks against
 * the text last checked in that edit. A finished edit or a picked row notes the items into Project
 * at once. Leaving the window applies them to Project and shows the messages, unless a check
 * request has just applied the same input.
 */
#include "app/Unit_Ippan.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <QSignalBlocker>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <utility>

#include "model/ProjectData.h"
#include "model/UiServices.h"
#include "ui/Unit_ChoiceList.h"
#include "ui/Unit_FormSupport.h"

// Null until the window is created; the free ApplyGeneralItems at the end of the file returns no
// messages while it is null.
TForm_Ippan* Form_Ippan = nullptr;

namespace {

constexpr int kTextPx = 15;   // headings, captions, edits and list items
constexpr int kNotePx = 12;   // notes
constexpr int kEditHeight = 23;
constexpr int kListItemHeight = 15;  // the least row height of a list

// Shows the messages one by one, in list order, each through its own Ui() call.
void ShowMessages(const QStringList& messages) {
  for (const QString& m : messages) Ui().ShowMessage(m);
}

// The font is set before adjustSize, so the label is sized for the text in this font and not in
// the default one.
QLabel* Text(QWidget* parent, const QString& text, int x, int y, int px) {
  auto* l = new QLabel(text, parent);
  l->setFont(WindowFont(px));
  l->move(x, y);
  l->adjustSize();
  return l;
}

// An item caption: a sunken text box left of its control.
QLabel* Caption(QWidget* parent, const QString& text, int x, int y, int w, int h) {
  auto* l = new QLabel(text, parent);
  l->setFont(WindowFont(kTextPx));
  QPalette pal = l->palette();
  // The Dark and Light roles colour the sunken panel's edges: dark on the upper left and white on
  // the lower right.
  pal.setColor(QPalette::Dark, clDarkEdge);
  pal.setColor(QPalette::Light, Qt::white);
  l->setPalette(pal);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  l->setIndent(2);
  l->setGeometry(x, y, w, h);
  return l;
}

// Every edit has the same height, kEditHeight; only its width varies.
QLineEdit* Edit(QWidget* parent, const char* name, int x, int y, int w) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setFont(WindowFont(kTextPx));
  e->setGeometry(x, y, w, kEditHeight);
  HoldWholeText(e);  // an opened project's text comes back whole
  return e;
}

// Height of a list row in which every item's text shows whole: the text is
// set on a line of the face's height centred in the row, and the ink of a
// full-width bracket may reach a pixel past the 15 px the layout gives a row.
int ListRowHeight(const QFont& font, const QStringList& items) {
  // Finds the ink extent of all items, measured from the top of a line the height of the face.
  // inkTop starts at the line height and inkBottom at 0, so an empty list leaves row at 15.
  // Example: height 16 and ink from 1 to 16 give (15-16)/2 = 0 and 16 > 14, then row 16 with 16 >
  // 15, then row 17 with offset 0 and 16 <= 16, so 17 is returned.
  const QFontMetrics fm(font);
  int inkTop = fm.height(), inkBottom = 0;  // relative to the top of the line
  for (const QString& text : items) {
    const QRect ink = fm.tightBoundingRect(text);
    inkTop = std::min(inkTop, fm.ascent() + ink.top());
    inkBottom = std::max(inkBottom, fm.ascent() + ink.bottom());
  }
  // The line is placed as the item view places it (the offset truncated).
  int row = kListItemHeight;
  while ((row - fm.height()) / 2 + inkTop < 0 || (row - fm.height()) / 2 + inkBottom > row - 1) ++row;
  return row;
}

// A list box showing `rows` whole rows: a one-line list (rows 1) shows its
// choice and nothing of the items around it.
QListWidget* ListBox(QWidget* parent, const char* name, const QStringList& items, int x, int y,
                     int w, int rows) {
  // Every item gets the same size hint, which lets the list use uniform item sizes.
  auto* l = new TChoiceList(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setFont(WindowFont(kTextPx));
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setUniformItemSizes(true);
  l->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // A thin frame, so the rows fit where the layout puts the next control.
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setLineWidth(1);
  // Measured with the list's own font, so it is taken after setFont.
  const int rowHeight = ListRowHeight(l->font(), items);
  for (const QString& text : items) {
    auto* item = new QListWidgetItem(text, l);
    item->setSizeHint(QSize(0, rowHeight));
  }
  // The height is the rows plus the frame above and below. Example: 2 rows of 17 px with a 1 px
  // frame give 36 px.
  l->setGeometry(x, y, w, rows * rowHeight + 2 * l->frameWidth());
  return l;
}

}  // namespace

// The four change checks are connected before FormCreate, so the texts it sets already run them
// and fill the checked texts. NoteItems is connected only after FormCreate, so the rows set during
// creation note nothing into Project.
TForm_Ippan::TForm_Ippan(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Ippan"));
  setWindowTitle(QStringLiteral("一般事項"));
  SetFormColour(this, clMedGray);
  resize(1422, 648);
  BuildControls();

  connect(Edit18, &QLineEdit::textChanged, this, &TForm_Ippan::Edit18Change);
  connect(Edit19, &QLineEdit::textChanged, this, &TForm_Ippan::Edit19Change);
  connect(Edit5, &QLineEdit::textChanged, this, &TForm_Ippan::Edit5Change);
  connect(Edit6, &QLineEdit::textChanged, this, &TForm_Ippan::Edit6Change);
  FormCreate();
  // A text typed and left (Tab, Return) and a list picked are edits of the
  // project at once, whether or not the window is left.
  for (int k = 1; k <= 19; ++k) connect(EditAt(k), &QLineEdit::editingFinished, this, &TForm_Ippan::NoteItems);
  // The edits' editingFinished is not emitted by setText. A list's currentRowChanged, though, also
  // follows SetItemIndex.
  for (int k = 1; k <= 6; ++k)
    connect(ListBoxAt(k), &QListWidget::currentRowChanged, this, &TForm_Ippan::NoteItems);
}

// Sets every Edit and ListBox member, all of which EditAt and ListBoxAt need before any read or
// show.
void TForm_Ippan::BuildControls() {
  // Left column: headings at x = 69, captions 112 x 21 left of the controls at x = 181.
  const int hx = 69, cx = 181, cw = 112, ch = 21;
  Text(this, QStringLiteral("■計画名他"), hx, 36, kTextPx);
  Caption(this, QStringLiteral("設計者名"), hx, 59, cw, ch);
  Edit1 = Edit(this, "Edit1", cx, 58, 274);
  Caption(this, QStringLiteral("事務所名"), hx, 80, cw, ch);
  Edit2 = Edit(this, "Edit2", cx, 79, 274);
  Caption(this, QStringLiteral("建物名（計画名）"), hx, 101, cw, ch);
  Edit3 = Edit(this, "Edit3", cx, 100, 274);
  Caption(this, QStringLiteral("建設地（地番）"), hx, 121, cw, ch);
  Edit4 = Edit(this, "Edit4", cx, 120, 274);

  Text(this, QStringLiteral("■建物仕様"), hx, 152, kTextPx);
  Caption(this, QStringLiteral("階　数"), hx, 174, cw, ch);
  ListBox1 = ListBox(this, "ListBox1", StoreyItems(), cx, 174, 274, 2);
  Caption(this, QStringLiteral("屋根葺材"), hx, 218, cw, ch);
  ListBox2 = ListBox(this, "ListBox2", RoofItems(), cx, 218, 274, 3);
  Caption(this, QStringLiteral("外壁材"), hx, 277, cw, ch);
  ListBox3 = ListBox(this, "ListBox3", ExteriorWallItems(), cx, 277, 274, 2);

  // 5 px right of the 100 px area edits, that is x = 286.
  const int ax = cx + 100 + 5;  // unit column of the area edits
  Text(this, QStringLiteral("■法定床面積"), hx, 324, kTextPx);
  Text(this, QStringLiteral("注）平屋のとき2階を「0.0」入力"), cx, 327, kNotePx);
  Caption(this, QStringLiteral("１階床面積"), hx, 347, cw, ch);
  Edit5 = Edit(this, "Edit5", cx, 346, 100);
  Text(this, QStringLiteral("㎡"), ax, 349, kTextPx);
  Caption(this, QStringLiteral("２階床面積"), hx, 368, cw, ch);
  Edit6 = Edit(this, "Edit6", cx, 367, 100);
  Text(this, QStringLiteral("㎡"), ax, 370, kTextPx);

  Text(this, QStringLiteral("■壁量算定用床面積(小屋裏参入前)"), hx, 394, kTextPx);
  Caption(this, QStringLiteral("１階床面積"), hx, 417, cw, ch);
  Edit7 = Edit(this, "Edit7", cx, 416, 100);
  Text(this, QStringLiteral("㎡"), ax, 419, kTextPx);
  Caption(this, QStringLiteral("２階床面積"), hx, 439, cw, ch);
  Edit8 = Edit(this, "Edit8", cx, 438, 100);
  Text(this, QStringLiteral("㎡"), ax, 441, kTextPx);

  // The attic storage is no longer entered: captions and heads disabled, the
  // edits kept (the project file still holds their texts).
  Text(this, QStringLiteral("■小屋裏収納"), hx, 466, kTextPx);
  Text(this, QStringLiteral("注）小屋裏面積は入力不要となりました。"), cx, 469, kNotePx);
  QLabel* head1 = Caption(this, QStringLiteral("階"), hx, 488, cw, ch);
  QLabel* head2 = Caption(this, QStringLiteral("床面積"), cx, 488, 100, ch);
  QLabel* head3 = Caption(this, QStringLiteral("平均天井高"), 287, 488, 100, ch);
  QLabel* floor2 = Caption(this, QStringLiteral("２階"), hx, 511, cw, ch);
  QLabel* floor1 = Caption(this, QStringLiteral("１階"), hx, 533, cw, ch);
  // Only the captions are disabled. The four edits below keep working and are marked by their
  // silver base alone.
  for (QLabel* l : {head1, head2, head3, floor2, floor1}) l->setEnabled(false);
  for (QLabel* l : {head1, head2, head3}) l->setAlignment(Qt::AlignCenter);
  Edit9 = Edit(this, "Edit9", cx, 510, 100);
  Edit11 = Edit(this, "Edit11", 287, 510, 100);
  Text(this, QStringLiteral("m"), 287 + 100 + 5, 513, kTextPx);
  Edit10 = Edit(this, "Edit10", cx, 532, 100);
  Edit12 = Edit(this, "Edit12", 287, 533, 100);
  Text(this, QStringLiteral("m"), 287 + 100 + 5, 536, kTextPx);
  for (QLineEdit* e : {Edit9, Edit10, Edit11, Edit12}) {
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, clSilver);
    e->setPalette(pal);
  }

  // Right column: headings at x = 519, captions 174 x 22 left of the controls.
  const int rx = 519, rw = 174, rh = 22;
  Text(this, QStringLiteral("■風の見付面積"), rx, 33, kTextPx);
  Text(this, QStringLiteral("注）平屋のとき2階を「0.0」入力"), 640, 36, kNotePx);
  // The unit label sits 5 px right of the edit: ux = 626 + 92 + 5 = 723.
  const int ex = 626, ew = 92, ux = ex + ew + 5;
  Caption(this, QStringLiteral("X方向"), rx, 55, 53, 44);
  Caption(this, QStringLiteral("２階用"), rx + 53, 55, 54, rh);
  Edit13 = Edit(this, "Edit13", ex, 55, ew);
  Text(this, QStringLiteral("㎡"), ux, 58, kTextPx);
  Caption(this, QStringLiteral("1階用"), rx + 53, 77, 54, rh);
  Edit14 = Edit(this, "Edit14", ex, 77, ew);
  Text(this, QStringLiteral("㎡"), ux, 80, kTextPx);
  Caption(this, QStringLiteral("Y方向"), rx, 100, 53, 41);
  Caption(this, QStringLiteral("２階用"), rx + 53, 100, 54, 19);
  Edit15 = Edit(this, "Edit15", ex, 100, ew);
  Text(this, QStringLiteral("㎡"), ux, 102, kTextPx);
  Caption(this, QStringLiteral("１階用"), rx + 53, 119, 54, rh);
  Edit16 = Edit(this, "Edit16", ex, 119, ew);
  Text(this, QStringLiteral("㎡"), ux, 122, kTextPx);
  Caption(this, QStringLiteral("見付面積に乗ずる数値"), rx, 155, rw, rh);
  Edit17 = Edit(this, "Edit17", 693, 155, ew);
  Text(this, QStringLiteral("ｃｍ/㎡"), 693 + ew + 5, 158, kTextPx);

  Text(this, QStringLiteral("■階　高"), rx, 200, kTextPx);
  Text(this, QStringLiteral("注）mm入力です。"), 620, 203, kNotePx);
  Caption(this, QStringLiteral("２階階高"), rx, 223, rw, rh);
  Edit18 = Edit(this, "Edit18", 693, 223, ew);
  Text(this, QStringLiteral("mm"), 693 + ew + 5, 226, kTextPx);
  Caption(this, QStringLiteral("１階階高"), rx + 1, 245, rw, rh);
  Edit19 = Edit(this, "Edit19", 694, 245, ew);
  Text(this, QStringLiteral("mm"), 694 + ew + 5, 248, kTextPx);

  Text(this, QStringLiteral("■太陽光パネル"), rx, 291, kTextPx);
  Caption(this, QStringLiteral("太陽光発電設備"), rx + 1, 313, rw, rh);
  // A one-row list shows only its current choice.
  ListBox6 = ListBox(this, "ListBox6", SolarPanelItems(), 694, 314, 92, 1);

  Text(this, QStringLiteral("■標準せん断力"), rx, 345, kTextPx);
  Caption(this, QStringLiteral("せん断力係数"), rx + 1, 367, rw, rh);
  ListBox5 = ListBox(this, "ListBox5", BaseShearItems(), 694, 368, 92, 1);
  Text(this, QStringLiteral("(沖積層30m以上なら0.3)"), 694, 390, 13);

  Text(this, QStringLiteral("■モジュール"), rx, 407, kTextPx);
  Caption(this, QStringLiteral("グリッド"), rx, 429, rw, rh);
  ListBox4 = ListBox(this, "ListBox4", GridModuleItems(), 693, 430, 92, 1);
}

// Slot 0 is null, so an item number indexes the array directly. Numbers outside 1 to 19 give null,
// while the loops in this file only ask for 1 to 19.
QLineEdit* TForm_Ippan::EditAt(int number) const {
  const std::array<QLineEdit*, 20> edits{nullptr, Edit1,  Edit2,  Edit3,  Edit4,  Edit5,  Edit6,
                                         Edit7,   Edit8,  Edit9,  Edit10, Edit11, Edit12, Edit13,
                                         Edit14,  Edit15, Edit16, Edit17, Edit18, Edit19};
  return number >= 1 && number <= 19 ? edits[static_cast<std::size_t>(number)] : nullptr;
}

QListWidget* TForm_Ippan::ListBoxAt(int number) const {
  const std::array<QListWidget*, 7> lists{nullptr,  ListBox1, ListBox2, ListBox3,
                                          ListBox4, ListBox5, ListBox6};
  return number >= 1 && number <= 6 ? lists[static_cast<std::size_t>(number)] : nullptr;
}

// A list can have a current item that is not selected; that counts as no choice (-1), as does a
// null list.
int TForm_Ippan::ItemIndex(const QListWidget* list) {
  if (!list) return -1;
  QListWidgetItem* item = list->currentItem();
  return item && item->isSelected() ? list->row(item) : -1;
}

// A row out of range, including -1, leaves no selection and no current row, so ItemIndex then
// reads -1 again. That lets ShowItems(ReadInput()) give back the same choices.
void TForm_Ippan::SetItemIndex(QListWidget* list, int row) {
  if (!list) return;
  if (row >= 0 && row < list->count()) {
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    // Also while the window is hidden, the choice is the row the list shows.
    list->scrollToItem(list->item(row));
  } else {
    list->clearSelection();
    list->setCurrentRow(-1);
  }
}

GeneralItemsInput TForm_Ippan::ReadInput() const {
  GeneralItemsInput in;
  for (int k = 1; k <= 19; ++k) in.Edit[static_cast<std::size_t>(k)] = EditAt(k)->text();
  for (int k = 1; k <= 6; ++k) in.ListIndex[static_cast<std::size_t>(k)] = ItemIndex(ListBoxAt(k));
  return in;
}

// The order matters: Project's general items are started first, then the creation items are shown,
// and then the defaults overwrite only the edits listed in kGeneralItemDefaultEdits.
void TForm_Ippan::FormCreate() {
  StartGeneralItems(Project);
  ShowItems(GeneralItemsAtCreation());
  SetGeneralItemDefaults();
}

void TForm_Ippan::SetGeneralItemDefaults() {
  const GeneralItemsInput defaults = GeneralItemDefaults();
  for (int k : kGeneralItemDefaultEdits) EditAt(k)->setText(defaults.Edit[static_cast<std::size_t>(k)]);
}

void TForm_Ippan::ShowItems(const GeneralItemsInput& items) {
  for (int k = 1; k <= 19; ++k) EditAt(k)->setText(items.Edit[static_cast<std::size_t>(k)]);
  for (int k = 1; k <= 6; ++k) SetItemIndex(ListBoxAt(k), items.ListIndex[static_cast<std::size_t>(k)]);
}

GeneralItemsCheckedTexts TForm_Ippan::CheckedTexts() const {
  return {checkedText5_, checkedText6_, checkedText18_, checkedText19_};
}

// The edits are set with their signals blocked, so no change check runs on loaded text. The
// checked texts are then taken from the argument, so the next edit is compared with those. The
// lists are not blocked, so their row changes still reach NoteItems.
void TForm_Ippan::ShowLoadedItems(const GeneralItemsInput& items, const GeneralItemsCheckedTexts& checked) {
  for (int k = 1; k <= 19; ++k) {
    QLineEdit* e = EditAt(k);
    const QSignalBlocker block(e);
    e->setText(items.Edit[static_cast<std::size_t>(k)]);
  }
  toldByRequest_.reset();
  checkedText5_ = checked.Edit5;
  checkedText6_ = checked.Edit6;
  checkedText18_ = checked.Edit18;
  checkedText19_ = checked.Edit19;
  for (int k = 1; k <= 6; ++k) SetItemIndex(ListBoxAt(k), items.ListIndex[static_cast<std::size_t>(k)]);
}

// Called on every finished edit and every picked row, so Project follows the window without
// waiting for it to be left.
void TForm_Ippan::NoteItems() { NoteGeneralItems(Project, ReadInput()); }

// The items are applied on every deactivation; only the messages are held back. The stored input
// is cleared in both cases, so only the first deactivation after a request can be silent, and only
// while the input is unchanged.
void TForm_Ippan::FormDeactivate() {
  const GeneralItemsInput in = ReadInput();
  // A check request has just told what these items hold: the switch to the
  // window its calculation opens (or any other) repeats none of it.
  const bool told = toldByRequest_ && *toldByRequest_ == in;
  toldByRequest_.reset();
  const QStringList messages = ::ApplyGeneralItems(in, Project);
  if (!told) ShowMessages(messages);
}

// Records the input before applying it, so the deactivation that follows can recognise it. The
// caller shows the returned messages.
QStringList TForm_Ippan::ApplyForRequest() {
  const GeneralItemsInput in = ReadInput();
  toldByRequest_ = in;
  return ::ApplyGeneralItems(in, Project);
}

// std::exchange stores the current text as the new checked text and hands the last checked one to
// the check. Each change is therefore compared with the text just before it.
void TForm_Ippan::Edit18Change() {
  const QString previous = std::exchange(checkedText18_, Edit18->text());
  ShowMessages(CheckStoreyHeight2F(Edit18->text(), previous, Project));
}

void TForm_Ippan::Edit19Change() {
  const QString previous = std::exchange(checkedText19_, Edit19->text());
  ShowMessages(CheckStoreyHeight1F(Edit19->text(), previous, Project));
}

void TForm_Ippan::Edit5Change() {
  const QString previous = std::exchange(checkedText5_, Edit5->text());
  ShowMessages(CheckFloorArea1F(Edit5->text(), previous, Project));
}

void TForm_Ippan::Edit6Change() {
  const QString previous = std::exchange(checkedText6_, Edit6->text());
  // The total-area check also reads edit 5's current text, but only edit 6's previous text is
  // kept.
  ShowMessages(CheckTotalFloorArea(Edit5->text(), Edit6->text(), previous, Project));
}

// The check request's entry point; it does nothing while the window does not exist.
QStringList ApplyGeneralItems() { return Form_Ippan ? Form_Ippan->ApplyForRequest() : QStringList(); }
