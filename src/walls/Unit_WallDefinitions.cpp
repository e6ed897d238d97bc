// The definitions page of the bearing-wall window (耐力壁定義): its controls,
// laid out as the page shows them, and the handlers that bind them to
// Project.WallWindow.

#include "walls/Unit_WallDefinitions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <utility>

#include "model/ProjectData.h"
#include "model/UiServices.h"
#include "walls/Unit_Wall.h"
#include "model/WallWindowState.h"
#include "ui/Unit_FormSupport.h"
#include "ui/Unit_UiServices.h"
#include "walls/WallPages.h"
#include "walls/WallSpecs.h"

namespace {

QLabel* PageLabel(QWidget* parent, const QString& caption, int x, int y, int w = -1, int h = 16) {
  auto* l = new QLabel(caption, parent);
  if (w < 0) w = l->sizeHint().width();
  l->setGeometry(x, y, w, h);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return l;
}

// A static text with a border (the face and row names).
QLabel* BorderedText(QWidget* parent, const QString& caption, int x, int y, int w, int h) {
  auto* l = new QLabel(caption, parent);
  l->setGeometry(x, y, w, h);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  l->setIndent(3);
  return l;
}

QLineEdit* PageEdit(QWidget* parent, int number, int x, int y, int w, bool numberField) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QStringLiteral("Edit%1").arg(number));
  e->setGeometry(x, y, w, 23);
  HoldWholeText(e);  // an opened project's text comes back whole
  // Number fields keep the input method closed.
  if (numberField) e->setAttribute(Qt::WA_InputMethodEnabled, false);
  return e;
}

QComboBox* SpecList(QWidget* parent, int k, int x, int y) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QStringLiteral("ComboBox%1").arg(k));
  // An editable drop-down list: the user may type a name of their own, which
  // selects no item; nothing is completed, added or picked by typing.
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setDuplicatesEnabled(true);
  c->setCompleter(nullptr);
  // Qt picks the item whose text the user typed when the typing ends (Return
  // or leaving the list); a typed text names a specification of one's own.
  QObject::disconnect(c->lineEdit(), SIGNAL(editingFinished()), c, nullptr);
  for (int i = 0; i < WallSpecItemCount(k); ++i) c->addItem(WallSpecItemAt(k, i).Text);
  c->setGeometry(x, y, 265, 23);
  c->setMaxVisibleItems(WallSpecItemCount(k));
  return c;
}

}  // namespace

// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------
// Building the page

TWallDefinitions::TWallDefinitions(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabSheet1"));
  BuildControls();
  WireHandlers();
  RefreshFromState();
}

void TWallDefinitions::BuildControls() {
  QWidget* p = this;

  // Specifications and multipliers: the bearing-wall block, then the quasi
  // block whose heading gets its "準" from a white-backed label in the gap.
  PageLabel(p, QStringLiteral("■耐力壁仕様と倍率"), 46, 38);
  PageLabel(p, QStringLiteral("■　　耐力壁仕様と倍率"), 46, 259);
  QLabel* quasiMark = PageLabel(p, QStringLiteral("準"), 64, 260, 12, 14);
  quasiMark->setAutoFillBackground(true);
  QPalette white = quasiMark->palette();
  white.setColor(QPalette::Window, Qt::white);
  quasiMark->setPalette(white);
  // Above each block's total column, on the line of the heading.
  for (int top : {38, 259}) {
    QLabel* sumHeading = PageLabel(p, QStringLiteral("基準壁倍率計"), 443, top, 80);
    sumHeading->setWordWrap(true);
  }

  QLineEdit** nameEdits[4] = {&Edit5, &Edit6, &Edit16, &Edit17};
  QComboBox** combos[12] = {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4,  &ComboBox5,  &ComboBox6,
                            &ComboBox7, &ComboBox8, &ComboBox9, &ComboBox10, &ComboBox11, &ComboBox12};
  QLineEdit** rowEdits[24] = {&Edit20, &Edit21, &Edit22, &Edit23, &Edit24, &Edit25, &Edit26, &Edit27,
                              &Edit28, &Edit29, &Edit30, &Edit31, &Edit32, &Edit33, &Edit34, &Edit35,
                              &Edit36, &Edit37, &Edit38, &Edit39, &Edit40, &Edit41, &Edit42, &Edit43};
  for (int row = 0; row < kWallSpecRows; ++row) {
    const int top = row < 4 ? 56 + 48 * row : 277 + 48 * (row - 4);
    for (int face = 1; face <= 2; ++face) {
      const int y = top + 24 * (face - 1);
      BorderedText(p, QStringLiteral("片面(%1)").arg(face), 61, y, 60, 22);
      if (row % 4 == 3) {
        // 面材壁倍率-4 and 面材準耐-4: names of the user's own.
        const int n = row < 4 ? 4 + face : 15 + face;
        QLineEdit*& name = *nameEdits[(row < 4 ? 0 : 2) + face - 1];
        name = PageEdit(p, n, 120, y, 265, false);
      } else {
        const int k = (row < 4 ? 0 : 6) + 2 * (row % 4) + face;
        *combos[k - 1] = SpecList(p, k, 120, y);
      }
      const int faceEdit = WallFaceEdit(row, face);
      *rowEdits[faceEdit - 20] = PageEdit(p, faceEdit, 386, y, 57, true);
    }
    const int total = WallTotalEdit(row);
    *rowEdits[total - 20] = PageEdit(p, total, 443, top + 24, 57, true);
    BorderedText(p, WallTotalRowName(total), 501, top + 24, 97, 22);
  }
  PageLabel(p, QStringLiteral("注：１．耐力壁仕様を変更してクリック、基準壁倍率を変更します。"), 46, 482);
  PageLabel(p, QStringLiteral("２．ユーザー定義は、リストにない仕様を任意に記入します。壁倍率も記入。"), 70, 500);
  PageLabel(p, QStringLiteral("３．筋カイ、土壁の入力は耐力壁伏図で行います。"), 70, 518);

  // Opening reduction: one block per floor, five rows of 0.6 x h / H.
  QLineEdit** tableEdits[30] = {&Edit44, &Edit45, &Edit46, &Edit47, &Edit48, &Edit49, &Edit50, &Edit51,
                                &Edit52, &Edit53, &Edit54, &Edit55, &Edit56, &Edit57, &Edit58, &Edit59,
                                &Edit60, &Edit61, &Edit62, &Edit63, &Edit64, &Edit65, &Edit66, &Edit67,
                                &Edit68, &Edit69, &Edit70, &Edit71, &Edit72, &Edit73};
  QCheckBox** checks[10] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5,
                            &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9, &CheckBox10};
  const QString rowCaptions[5] = {QStringLiteral("全開口（天井まで開口）"), QStringLiteral("掃出し開口"),
                                  QStringLiteral("腰窓開口"), QStringLiteral("小開口"),
                                  QStringLiteral("準耐力壁")};
  constexpr int kLeft = 640, kH = 830, kHH = 920, kResult = 1010, kCheck = 1090;
  PageLabel(p, QStringLiteral("■開口低減　定義"), kLeft, 38);
  for (int floor = 0; floor < 2; ++floor) {
    const int top = 60 + 170 * floor;
    PageLabel(p, floor == 0 ? QStringLiteral("[ 1階 ]") : QStringLiteral("[ 2階 ]"), kLeft, top);
    auto heading = [&](const QString& text, int centre) {
      QLabel* l = PageLabel(p, text, centre - 50, top, 100);
      l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    };
    heading(QStringLiteral("面材高さ計 (m)"), kH + 25);
    heading(QStringLiteral("横架材間H (m)"), kHH + 25);
    heading(QStringLiteral("チェックして計算"), kCheck + 8);
    for (int row = 1; row <= 5; ++row) {
      const int y = top + 22 + 26 * (row - 1);
      PageLabel(p, rowCaptions[row - 1], kLeft + 10, y + 3, 140);
      PageLabel(p, QStringLiteral("0.6 x"), kH - 36, y + 3);
      PageLabel(p, QStringLiteral(" /"), kH + 54, y + 3);
      PageLabel(p, QStringLiteral(" ="), kHH + 54, y + 3);
      const int columns[3] = {kH, kHH, kResult};
      for (int column = 0; column < 3; ++column) {
        const int n = OpeningReductionEdit(floor, row, column);
        *tableEdits[n - 44] = PageEdit(p, n, columns[column], y, 50, false);
      }
      const int k = 5 * floor + row;
      auto* box = new QCheckBox(p);
      box->setObjectName(QStringLiteral("CheckBox%1").arg(k));
      box->setGeometry(kCheck, y + 2, 18, 18);
      *checks[k - 1] = box;
    }
  }
  PageLabel(p, QStringLiteral("注：１．初期設定値と異なる場合は、訂正入力します。"), kLeft, 402);
  PageLabel(p, QStringLiteral("２．横架材間の垂直距離は、3.2m制限があります。"), kLeft + 24, 420);
  PageLabel(p, QStringLiteral("３．準耐力壁の面材高さは、横架材間垂直距離の80%以上。"), kLeft + 24, 438);

  // Controls by number.
  for (int k = 1; k <= kWallComboCount; ++k) combos_.at(static_cast<std::size_t>(k)) = *combos[k - 1];
  for (int i = 0; i < 4; ++i) {
    const int n = (*nameEdits[i])->objectName().mid(4).toInt();
    edits_.at(static_cast<std::size_t>(n)) = *nameEdits[i];
  }
  for (int n = 20; n <= 43; ++n) edits_.at(static_cast<std::size_t>(n)) = *rowEdits[n - 20];
  for (int n = 44; n <= kWallLastStoredEdit; ++n)
    edits_.at(static_cast<std::size_t>(n)) = *tableEdits[n - 44];
  for (int k = 1; k <= 10; ++k) checks_.at(static_cast<std::size_t>(k)) = *checks[k - 1];
}

void TWallDefinitions::WireHandlers() {
  for (int k = 1; k <= kWallComboCount; ++k) {
    QComboBox* c = ComboBoxAt(k);
    connect(c, &QComboBox::activated, this, [this, k] { ComboBoxClick(k); });
    connect(c->lineEdit(), &QLineEdit::textEdited, this, [c, k](const QString& text) {
      TypeWallSpecName(Project.WallWindow, k, text);
      // The list selects no item any more (its drop-down marks none, and the
      // arrow keys start from the top), while the name stays as typed.
      if (c->currentIndex() < 0) return;
      QLineEdit* line = c->lineEdit();
      const int cursor = line->cursorPosition();
      const QSignalBlocker block(c);
      const QSignalBlocker blockText(line);
      c->setCurrentIndex(-1);
      c->setEditText(text);
      line->setCursorPosition(cursor);
    });
  }
  // Every kept edit: the faces and totals run the face sum, the names and the
  // opening-reduction table have no handler of their own (the state takes
  // their texts).
  for (int n = 0; n <= kWallLastStoredEdit; ++n)
    if (QLineEdit* e = DefinitionEdit(n))
      connect(e, &QLineEdit::textChanged, this, [this, n] { DefinitionEditChange(n); });

  auto* events = new TControlEvents(this);
  for (int n = 36; n <= 43; ++n) {
    events->On(DefinitionEdit(n), QEvent::MouseButtonRelease, [this, n](QObject* o, QEvent* e) {
      const auto* m = static_cast<QMouseEvent*>(e);
      const auto* w = static_cast<QWidget*>(o);
      if (m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint())) TotalClick(n);
    });
  }
  for (int k = 1; k <= 10; ++k)
    connect(CheckBoxAt(k), &QCheckBox::clicked, this, [this, k] { CheckBoxClick(k); });
}

// ---------------------------------------------------------------------------
// Controls and state

QComboBox* TWallDefinitions::ComboBoxAt(int k) const {
  return k >= 1 && k <= kWallComboCount ? combos_.at(static_cast<std::size_t>(k)) : nullptr;
}

QLineEdit* TWallDefinitions::DefinitionEdit(int n) const {
  return IsWallStoredEdit(n) ? edits_.at(static_cast<std::size_t>(n)) : nullptr;
}

QCheckBox* TWallDefinitions::CheckBoxAt(int k) const {
  return k >= 1 && k <= 10 ? checks_.at(static_cast<std::size_t>(k)) : nullptr;
}

void TWallDefinitions::RefreshFromState() {
  const WallWindowState& w = Project.WallWindow;
  for (int k = 1; k <= kWallComboCount; ++k) {
    QComboBox* c = ComboBoxAt(k);
    const QSignalBlocker block(c);
    const QSignalBlocker blockText(c->lineEdit());
    const int index = w.ComboIndex[static_cast<std::size_t>(k)];
    if (c->currentIndex() != index) c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
    const QString& text = w.ComboText[static_cast<std::size_t>(k)];
    if (c->currentText() != text) c->setEditText(text);
  }
  for (int n = 0; n <= kWallLastStoredEdit; ++n) {
    QLineEdit* e = DefinitionEdit(n);
    if (!e || e->text() == w.Edit(n)) continue;
    const QSignalBlocker block(e);
    e->setText(w.Edit(n));
  }
}

// ---------------------------------------------------------------------------
// Handlers

void TWallDefinitions::ComboBoxClick(int k) {
  PickWallSpec(Project.WallWindow, k, ComboBoxAt(k)->currentIndex());
  RefreshFromState();
  TakeTotal(WallRowOfCombo(k));
}

void TWallDefinitions::DefinitionEditChange(int n) {
  QLineEdit* e = DefinitionEdit(n);
  WallWindowState& w = Project.WallWindow;
  if (e->text() == w.Edit(n)) return;  // the state already holds it
  const QString previous = std::exchange(w.Edit(n), e->text());
  const Reports reports = WallDefinitionChanged(w, n, previous);
  RefreshFromState();
  TakeTotal(WallRowOfEdit(n));
  ShowReports(reports);
}

void TWallDefinitions::TotalClick(int n) {
  WallTotalClicked(Project.WallWindow, n);
  RefreshFromState();
  TakeTotal(WallRowOfEdit(n));
}

void TWallDefinitions::TakeTotal(int row) {
  if (TakeWallTotal(Project, row)) emit KindMultiplierTaken(row);
}

void TWallDefinitions::CheckBoxClick(int k) {
  const Reports reports = ComputeOpeningReductionRow(Project.WallWindow, k);
  RefreshFromState();
  ShowReports(reports);
}
