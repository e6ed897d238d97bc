// The definitions page of the bearing-wall window (耐力壁定義): the wall
// specifications with their face multipliers and totals, the opening-reduction
// table of both floors, and the handlers that tie the placing pages' multiplier
// edits and radio buttons to the multiplier variables.
//
// The page's controls are bound to Project.WallWindow: a change by the user is
// written there at once and the core runs the handlers of what it changes; the
// controls are then set from the state with their signals blocked.

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <functional>
#include <map>
#include <utility>

#include "model/ProjectData.h"
#include "model/UiServices.h"
#include "ui/Unit_FormSupport.h"
#include "walls/Unit_Wall.h"
#include "walls/WallSpecs.h"
#include "model/WallWindowState.h"

namespace {

// Runs a function on chosen events of chosen controls and lets every event go
// on to its control.
class ControlEvents : public QObject {
 public:
  using Handler = std::function<void(QObject*, QEvent*)>;
  explicit ControlEvents(QObject* owner) : QObject(owner) {}

  void On(QObject* control, QEvent::Type type, Handler handler) {
    handlers_[{control, type}] = std::move(handler);
    control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto it = handlers_.find({watched, event->type()});
    if (it != handlers_.end()) it->second(watched, event);
    return false;
  }

 private:
  std::map<std::pair<QObject*, QEvent::Type>, Handler> handlers_;
};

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

// The selected button among a run of radio buttons, counted from 1; 0 for none.
int Selected(std::initializer_list<QRadioButton*> radios) {
  int i = 1;
  for (QRadioButton* r : radios) {
    if (r->isChecked()) return i;
    ++i;
  }
  return 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Building the page

void TForm_Wall::BuildDefinitionsPage() {
  QWidget* p = TabSheet1;
  auto* events = new ControlEvents(this);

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
    definitionEdits_.at(static_cast<std::size_t>(n)) = *nameEdits[i];
  }
  for (int n = 20; n <= 43; ++n) definitionEdits_.at(static_cast<std::size_t>(n)) = *rowEdits[n - 20];
  for (int n = 44; n <= kWallLastStoredEdit; ++n)
    definitionEdits_.at(static_cast<std::size_t>(n)) = *tableEdits[n - 44];
  for (int k = 1; k <= 10; ++k) checks_.at(static_cast<std::size_t>(k)) = *checks[k - 1];

  // Handlers.
  void (TForm_Wall::*comboClicks[12])() = {
      &TForm_Wall::ComboBox1Click, &TForm_Wall::ComboBox2Click,  &TForm_Wall::ComboBox3Click,
      &TForm_Wall::ComboBox4Click, &TForm_Wall::ComboBox5Click,  &TForm_Wall::ComboBox6Click,
      &TForm_Wall::ComboBox7Click, &TForm_Wall::ComboBox8Click,  &TForm_Wall::ComboBox9Click,
      &TForm_Wall::ComboBox10Click, &TForm_Wall::ComboBox11Click, &TForm_Wall::ComboBox12Click};
  for (int k = 1; k <= kWallComboCount; ++k) {
    QComboBox* c = ComboBoxAt(k);
    connect(c, &QComboBox::activated, this, comboClicks[k - 1]);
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
  void (TForm_Wall::*changes[24])() = {
      &TForm_Wall::Edit20Change, &TForm_Wall::Edit21Change, &TForm_Wall::Edit22Change,
      &TForm_Wall::Edit23Change, &TForm_Wall::Edit24Change, &TForm_Wall::Edit25Change,
      &TForm_Wall::Edit26Change, &TForm_Wall::Edit27Change, &TForm_Wall::Edit28Change,
      &TForm_Wall::Edit29Change, &TForm_Wall::Edit30Change, &TForm_Wall::Edit31Change,
      &TForm_Wall::Edit32Change, &TForm_Wall::Edit33Change, &TForm_Wall::Edit34Change,
      &TForm_Wall::Edit35Change, &TForm_Wall::Edit36Change, &TForm_Wall::Edit37Change,
      &TForm_Wall::Edit38Change, &TForm_Wall::Edit39Change, &TForm_Wall::Edit40Change,
      &TForm_Wall::Edit41Change, &TForm_Wall::Edit42Change, &TForm_Wall::Edit43Change};
  for (int n = 20; n <= 43; ++n) connect(DefinitionEdit(n), &QLineEdit::textChanged, this, changes[n - 20]);
  // The names and the opening-reduction table have no handler: the state
  // takes their texts.
  for (int n : {5, 6, 16, 17})
    connect(DefinitionEdit(n), &QLineEdit::textChanged, this, [this, n] { DefinitionEditChange(n); });
  for (int n = 44; n <= kWallLastStoredEdit; ++n)
    connect(DefinitionEdit(n), &QLineEdit::textChanged, this, [this, n] { DefinitionEditChange(n); });

  void (TForm_Wall::*clicks[8])() = {&TForm_Wall::Edit36Click, &TForm_Wall::Edit37Click,
                                     &TForm_Wall::Edit38Click, &TForm_Wall::Edit39Click,
                                     &TForm_Wall::Edit40Click, &TForm_Wall::Edit41Click,
                                     &TForm_Wall::Edit42Click, &TForm_Wall::Edit43Click};
  for (int n = 36; n <= 43; ++n) {
    events->On(DefinitionEdit(n), QEvent::MouseButtonRelease,
               [this, click = clicks[n - 36]](QObject* o, QEvent* e) {
                 const auto* m = static_cast<QMouseEvent*>(e);
                 const auto* w = static_cast<QWidget*>(o);
                 if (m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint()))
                   (this->*click)();
               });
  }

  // Leaving a multiplier edit of the placing pages. A focus that goes to
  // another window (a message box, say) or to a pop-up is no exit.
  const std::pair<QLineEdit*, void (TForm_Wall::*)()> exits[8] = {
      {Edit1, &TForm_Wall::Edit1Exit}, {Edit2, &TForm_Wall::Edit2Exit},
      {Edit3, &TForm_Wall::Edit3Exit}, {Edit4, &TForm_Wall::Edit4Exit},
      {Edit7, &TForm_Wall::Edit7Exit}, {Edit8, &TForm_Wall::Edit8Exit},
      {Edit9, &TForm_Wall::Edit9Exit}, {Edit10, &TForm_Wall::Edit10Exit}};
  for (const auto& [edit, handler] : exits) {
    events->On(edit, QEvent::FocusOut, [this, handler](QObject*, QEvent* e) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) (this->*handler)();
    });
  }

  // Presses on the radio buttons of the quasi-wall page, before the press
  // changes the selection.
  using MouseDown = void (TForm_Wall::*)(Qt::MouseButton, Qt::KeyboardModifiers, int, int);
  const std::pair<QRadioButton*, MouseDown> presses[9] = {
      {RadioButton7, &TForm_Wall::RadioButton7MouseDown},   {RadioButton8, &TForm_Wall::RadioButton8MouseDown},
      {RadioButton9, &TForm_Wall::RadioButton9MouseDown},   {RadioButton10, &TForm_Wall::RadioButton10MouseDown},
      {RadioButton11, &TForm_Wall::RadioButton11MouseDown}, {RadioButton12, &TForm_Wall::RadioButton12MouseDown},
      {RadioButton13, &TForm_Wall::RadioButton13MouseDown}, {RadioButton14, &TForm_Wall::RadioButton14MouseDown},
      {RadioButton15, &TForm_Wall::RadioButton15MouseDown}};
  for (const auto& [radio, handler] : presses) {
    events->On(radio, QEvent::MouseButtonPress, [this, handler](QObject*, QEvent* e) {
      const auto* m = static_cast<QMouseEvent*>(e);
      const QPoint at = m->position().toPoint();
      (this->*handler)(m->button(), m->modifiers(), at.x(), at.y());
    });
  }

  void (TForm_Wall::*checkClicks[10])() = {
      &TForm_Wall::CheckBox1Click, &TForm_Wall::CheckBox2Click, &TForm_Wall::CheckBox3Click,
      &TForm_Wall::CheckBox4Click, &TForm_Wall::CheckBox5Click, &TForm_Wall::CheckBox6Click,
      &TForm_Wall::CheckBox7Click, &TForm_Wall::CheckBox8Click, &TForm_Wall::CheckBox9Click,
      &TForm_Wall::CheckBox10Click};
  for (int k = 1; k <= 10; ++k) connect(CheckBoxAt(k), &QCheckBox::clicked, this, checkClicks[k - 1]);

  RefreshDefinitionsFromState();
}

// ---------------------------------------------------------------------------
// Controls and state

QComboBox* TForm_Wall::ComboBoxAt(int k) const {
  return k >= 1 && k <= kWallComboCount ? combos_.at(static_cast<std::size_t>(k)) : nullptr;
}

QLineEdit* TForm_Wall::DefinitionEdit(int n) const {
  return IsWallStoredEdit(n) ? definitionEdits_.at(static_cast<std::size_t>(n)) : nullptr;
}

QCheckBox* TForm_Wall::CheckBoxAt(int k) const {
  return k >= 1 && k <= 10 ? checks_.at(static_cast<std::size_t>(k)) : nullptr;
}

void TForm_Wall::RefreshDefinitionsFromState() {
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

void TForm_Wall::ShowDefinitionMessage(const QString& message) {
  if (!message.isEmpty()) Ui().Message(message, kAppTitle, MsgIcon::Warning);
}

// ---------------------------------------------------------------------------
// Specifications, faces and totals

void TForm_Wall::ComboBoxClick(int k) {
  PickWallSpec(Project.WallWindow, k, ComboBoxAt(k)->currentIndex());
  RefreshDefinitionsFromState();
}

void TForm_Wall::DefinitionEditChange(int n) {
  QLineEdit* e = DefinitionEdit(n);
  WallWindowState& w = Project.WallWindow;
  if (e->text() == w.Edit(n)) return;  // the state already holds it
  const QString previous = std::exchange(w.Edit(n), e->text());
  const QString message = WallDefinitionChanged(w, n, previous);
  RefreshDefinitionsFromState();
  ShowDefinitionMessage(message);
}

void TForm_Wall::TotalClick(int n) {
  WallTotalClicked(Project.WallWindow, n);
  RefreshDefinitionsFromState();
}

void TForm_Wall::ComboBox1Click() { ComboBoxClick(1); }
void TForm_Wall::ComboBox2Click() { ComboBoxClick(2); }
void TForm_Wall::ComboBox3Click() { ComboBoxClick(3); }
void TForm_Wall::ComboBox4Click() { ComboBoxClick(4); }
void TForm_Wall::ComboBox5Click() { ComboBoxClick(5); }
void TForm_Wall::ComboBox6Click() { ComboBoxClick(6); }
void TForm_Wall::ComboBox7Click() { ComboBoxClick(7); }
void TForm_Wall::ComboBox8Click() { ComboBoxClick(8); }
void TForm_Wall::ComboBox9Click() { ComboBoxClick(9); }
void TForm_Wall::ComboBox10Click() { ComboBoxClick(10); }
void TForm_Wall::ComboBox11Click() { ComboBoxClick(11); }
void TForm_Wall::ComboBox12Click() { ComboBoxClick(12); }

void TForm_Wall::Edit20Change() { DefinitionEditChange(20); }
void TForm_Wall::Edit21Change() { DefinitionEditChange(21); }
void TForm_Wall::Edit22Change() { DefinitionEditChange(22); }
void TForm_Wall::Edit23Change() { DefinitionEditChange(23); }
void TForm_Wall::Edit24Change() { DefinitionEditChange(24); }
void TForm_Wall::Edit25Change() { DefinitionEditChange(25); }
void TForm_Wall::Edit26Change() { DefinitionEditChange(26); }
void TForm_Wall::Edit27Change() { DefinitionEditChange(27); }
void TForm_Wall::Edit28Change() { DefinitionEditChange(28); }
void TForm_Wall::Edit29Change() { DefinitionEditChange(29); }
void TForm_Wall::Edit30Change() { DefinitionEditChange(30); }
void TForm_Wall::Edit31Change() { DefinitionEditChange(31); }
void TForm_Wall::Edit32Change() { DefinitionEditChange(32); }
void TForm_Wall::Edit33Change() { DefinitionEditChange(33); }
void TForm_Wall::Edit34Change() { DefinitionEditChange(34); }
void TForm_Wall::Edit35Change() { DefinitionEditChange(35); }
void TForm_Wall::Edit36Change() { DefinitionEditChange(36); }
void TForm_Wall::Edit37Change() { DefinitionEditChange(37); }
void TForm_Wall::Edit38Change() { DefinitionEditChange(38); }
void TForm_Wall::Edit39Change() { DefinitionEditChange(39); }
void TForm_Wall::Edit40Change() { DefinitionEditChange(40); }
void TForm_Wall::Edit41Change() { DefinitionEditChange(41); }
void TForm_Wall::Edit42Change() { DefinitionEditChange(42); }
void TForm_Wall::Edit43Change() { DefinitionEditChange(43); }

void TForm_Wall::Edit36Click() { TotalClick(36); }
void TForm_Wall::Edit37Click() { TotalClick(37); }
void TForm_Wall::Edit38Click() { TotalClick(38); }
void TForm_Wall::Edit39Click() { TotalClick(39); }
void TForm_Wall::Edit40Click() { TotalClick(40); }
void TForm_Wall::Edit41Click() { TotalClick(41); }
void TForm_Wall::Edit42Click() { TotalClick(42); }
void TForm_Wall::Edit43Click() { TotalClick(43); }

// ---------------------------------------------------------------------------
// Multiplier edits of the placing pages

void TForm_Wall::MultiplierExit(int edit) {
  QLineEdit* const edits[11] = {nullptr, Edit1,   Edit2,   Edit3, Edit4, nullptr,
                                nullptr, Edit7,   Edit8,   Edit9, Edit10};
  // The message is a plain one; the edit keeps its text as typed.
  const QString message = LeaveWallMultiplierEdit(Project, edit, edits[edit]->text());
  if (!message.isEmpty()) Ui().ShowMessage(message);
}

void TForm_Wall::Edit1Exit() { MultiplierExit(1); }
void TForm_Wall::Edit2Exit() { MultiplierExit(2); }
void TForm_Wall::Edit3Exit() { MultiplierExit(3); }
void TForm_Wall::Edit4Exit() { MultiplierExit(4); }
void TForm_Wall::Edit7Exit() { MultiplierExit(7); }
void TForm_Wall::Edit8Exit() { MultiplierExit(8); }
void TForm_Wall::Edit9Exit() { MultiplierExit(9); }
void TForm_Wall::Edit10Exit() { MultiplierExit(10); }

// ---------------------------------------------------------------------------
// Radio buttons of the quasi-wall page

// The kind selected before the press takes the multiplier in its edit.
void TForm_Wall::QuasiKindMouseDown() {
  const int kind = Selected({RadioButton7, RadioButton8, RadioButton9, RadioButton10});
  if (kind == 0) return;
  QLineEdit* const edits[4] = {Edit7, Edit8, Edit9, Edit10};
  ShowDefinitionMessage(RefreshQuasiMultiplier(Project, kind, edits[kind - 1]->text()));
}

// The coefficient of the row selected before the press must be a number; the
// placement reads it from the edit itself.
void TForm_Wall::ReductionRowMouseDown() {
  const int row =
      Selected({RadioButton11, RadioButton12, RadioButton13, RadioButton14, RadioButton15});
  if (row == 0) return;
  QLineEdit* const edits[5] = {Edit11, Edit12, Edit13, Edit14, Edit15};
  ShowDefinitionMessage(CheckReductionCoefficient(row, edits[row - 1]->text()));
}

void TForm_Wall::RadioButton7MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) { QuasiKindMouseDown(); }
void TForm_Wall::RadioButton8MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) { QuasiKindMouseDown(); }
void TForm_Wall::RadioButton9MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) { QuasiKindMouseDown(); }
void TForm_Wall::RadioButton10MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) { QuasiKindMouseDown(); }
void TForm_Wall::RadioButton11MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ReductionRowMouseDown(); }
void TForm_Wall::RadioButton12MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ReductionRowMouseDown(); }
void TForm_Wall::RadioButton13MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ReductionRowMouseDown(); }
void TForm_Wall::RadioButton14MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ReductionRowMouseDown(); }
void TForm_Wall::RadioButton15MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ReductionRowMouseDown(); }

// ---------------------------------------------------------------------------
// Opening-reduction table

void TForm_Wall::CheckBoxClick(int k) {
  const QStringList messages = ComputeOpeningReductionRow(Project.WallWindow, k);
  RefreshDefinitionsFromState();
  for (const QString& m : messages) {
    if (m == kQuasiWallHeightWarning)
      Ui().ShowMessage(m);
    else
      ShowDefinitionMessage(m);
  }
}

void TForm_Wall::CheckBox1Click() { CheckBoxClick(1); }
void TForm_Wall::CheckBox2Click() { CheckBoxClick(2); }
void TForm_Wall::CheckBox3Click() { CheckBoxClick(3); }
void TForm_Wall::CheckBox4Click() { CheckBoxClick(4); }
void TForm_Wall::CheckBox5Click() { CheckBoxClick(5); }
void TForm_Wall::CheckBox6Click() { CheckBoxClick(6); }
void TForm_Wall::CheckBox7Click() { CheckBoxClick(7); }
void TForm_Wall::CheckBox8Click() { CheckBoxClick(8); }
void TForm_Wall::CheckBox9Click() { CheckBoxClick(9); }
void TForm_Wall::CheckBox10Click() { CheckBoxClick(10); }
