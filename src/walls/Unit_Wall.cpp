#include "walls/Unit_Wall.h"

#include <algorithm>

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>

#include "model/ProjectData.h"
#include "model/UiServices.h"
#include "ui/Unit_FormSupport.h"
#include "draw/Canvas.h"
#include "draw/PlanView.h"
#include "walls/RectDrawing.h"
#include "walls/RectPlacement.h"
#include "walls/WallDrawing.h"
#include "walls/WallPlacement.h"

TForm_Wall* Form_Wall = nullptr;

namespace {

// Keeps a child filling its parent, less fixed margins, as the parent grows.
class AnchorAll : public QObject {
 public:
  AnchorAll(QWidget* child, const QMargins& margins)
      : QObject(child), child_(child), margins_(margins) {
    child->parentWidget()->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && watched == child_->parentWidget())
      child_->setGeometry(child_->parentWidget()->rect().marginsRemoved(margins_));
    return false;
  }

 private:
  QWidget* child_;
  QMargins margins_;
};

// The stack of pages inside a page control.
QStackedWidget* PageStack(QTabWidget* pc) {
  return pc->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void SetBase(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Base, c);
  w->setPalette(pal);
}

// A list box enabled with an item selected, or disabled with none.
void SetList(QListWidget* list, bool enabled) {
  const QSignalBlocker block(list);
  list->setEnabled(enabled);
  SetBase(list, enabled ? clWindow : clBtnFace);
  if (enabled) {
    list->setCurrentRow(0);
  } else {
    list->setCurrentRow(-1);
    list->clearSelection();
  }
}

void EnableWhite(std::initializer_list<QLineEdit*> edits) {
  for (QLineEdit* e : edits) {
    e->setEnabled(true);
    SetBase(e, clWhite);
  }
}

void Enable(std::initializer_list<QWidget*> widgets, bool on = true) {
  for (QWidget* w : widgets) w->setEnabled(on);
}

void CopyTexts(std::initializer_list<QLineEdit*> edits, int firstStored) {
  int n = firstStored;
  for (QLineEdit* e : edits) e->setText(Project.WallWindow.Edit(n++));
}

QToolButton* MakeSpeedButton(QWidget* parent, const char* name, const QString& caption, int x,
                             int y, int w, int h, QButtonGroup* group) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(caption);
  b->setCheckable(true);
  b->setGeometry(x, y, w, h);
  b->setFocusPolicy(Qt::NoFocus);
  group->addButton(b);
  return b;
}

QButtonGroup* MakeGroup(QObject* owner) {
  auto* g = new QButtonGroup(owner);
  g->setExclusive(true);
  return g;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y, int w,
                  int h, bool wrap) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(x, y, w, h);
  l->setWordWrap(wrap);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int x, int y, int w) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setGeometry(x, y, w, 21);
  // The input method stays closed: these are number fields.
  e->setAttribute(Qt::WA_InputMethodEnabled, false);
  return e;
}

QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& caption, int x, int y,
                        int w) {
  auto* r = new QRadioButton(caption, parent);
  r->setObjectName(QString::fromLatin1(name));
  r->setGeometry(x, y, w, 20);
  return r;
}

QListWidget* MakeList(QWidget* parent, const char* name, const QStringList& items, int x, int y,
                      int w, int h) {
  auto* l = new QListWidget(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->addItems(items);
  l->setGeometry(x, y, w, h);
  return l;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction

TForm_Wall::TForm_Wall(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Wall"));
  setWindowTitle(QStringLiteral("耐力壁配置"));
  SetFormColour(this, clMedGray);
  setFont(WindowFont(12));
  resize(1276, 682);
  BuildPages();
  FormCreate();
}

void TForm_Wall::BuildPages() {
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(3, 9, 1265, 665);
  PageControl1->tabBar()->setFont(WindowFont(15));
  new AnchorAll(PageControl1, QMargins(3, 9, 8, 8));

  auto page = [this](QWidget*& sheet, const char* name, const QString& caption) {
    sheet = new QWidget;
    sheet->setObjectName(QString::fromLatin1(name));
    PageControl1->addTab(sheet, caption);
  };
  page(TabSheet1, "TabSheet1", QStringLiteral("耐力壁定義"));
  page(TabSheet4, "TabSheet4", QStringLiteral("耐力壁配置"));
  page(TabSheet6, "TabSheet6", QStringLiteral("準耐力壁等"));
  page(TabSheet3, "TabSheet3", QStringLiteral("構造ブロック"));
  page(TabSheet2, "TabSheet2", QStringLiteral("　1/4法矩形"));
  page(TabSheet5, "TabSheet5", QStringLiteral("重心矩形　"));
  // The definitions page (TabSheet1) holds the wall specifications and the
  // opening-reduction table; they are built with their own handlers.

  BuildBearingPage();
  BuildQuasiPage();
  BuildBlockPage();
  BuildQuarterPage();
  BuildCentroidPage();
  BuildDefinitionsPage();

  // The pages shown at start.
  ShowTab(PageControl1, TabSheet1);
  ShowTab(PageControl2, TabSheet22);
  ShowTab(PageControl3, TabSheet31);
  ShowTab(PageControl4, TabSheet41);
  ShowTab(PageControl5, TabSheet52);
  ShowTab(PageControl6, TabSheet61);

  // The change handlers run for the user's picks only: tabs shown from code
  // block the signal.
  connect(PageControl1, &QTabWidget::currentChanged, this, &TForm_Wall::PageControl1Change);
  const std::pair<QTabWidget*, void (TForm_Wall::*)()> inner[] = {
      {PageControl2, &TForm_Wall::PageControl2Change}, {PageControl3, &TForm_Wall::PageControl3Change},
      {PageControl4, &TForm_Wall::PageControl4Change}, {PageControl5, &TForm_Wall::PageControl5Change},
      {PageControl6, &TForm_Wall::PageControl6Change}};
  for (const auto& [pc, handler] : inner) {
    connect(pc, &QTabWidget::currentChanged, this, handler);
    // While a floor button shows the page of a hidden tab, the visible tab is
    // still the current one: picking it shows its page again.
    connect(pc->tabBar(), &QTabBar::tabBarClicked, this, [this, pc, handler](int index) {
      if (index >= 0 && index == pc->currentIndex() && pc->currentWidget() != pc->widget(index)) {
        ShowTab(pc, pc->widget(index));
        (this->*handler)();
      }
    });
  }

  RouteWheel();
}

void TForm_Wall::RouteWheel() {
  // Window-wide wheel: a turn over any control of the window comes to
  // FormMouseWheel, and nothing scrolls or switches by itself (the plans'
  // scroll boxes would scroll by Qt's steps, the tab bars would change page).
  // The type lists keep their own scrolling; a turn they do not use goes on to
  // their page and from there to the handler.
  for (QWidget* w : findChildren<QWidget*>()) {
    bool inList = false;
    for (QWidget* a = w; a && a != this; a = a->parentWidget())
      if (qobject_cast<QListWidget*>(a)) inList = true;
    if (!inList) w->installEventFilter(this);
  }
}

QTabWidget* TForm_Wall::BuildFloorTabs(QWidget* page, const char* name, int top, bool anchored,
                                       const QString& tab1F, const QString& tab2F,
                                       QWidget*& sheet1F, QWidget*& sheet2F, int code1F,
                                       const QColor& colour) {
  auto* pc = new QTabWidget(page);
  pc->setObjectName(QString::fromLatin1(name));
  pc->setGeometry(160, top, 1094, 626);
  pc->tabBar()->setFont(WindowFont(15));
  if (anchored) new AnchorAll(pc, QMargins(160, top, 3, 4));
  const int tens = code1F / 10;
  QWidget** sheets[2] = {&sheet1F, &sheet2F};
  const QString captions[2] = {tab1F, tab2F};
  for (int f = 0; f < 2; ++f) {
    QWidget* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("TabSheet%1%2").arg(tens).arg(f + 1));
    *sheets[f] = sheet;
    pc->addTab(sheet, captions[f]);
    auto* sb = new TPlanScrollBox(sheet);
    sb->setObjectName(QStringLiteral("ScrollBox%1%2").arg(tens).arg(f + 1));
    sb->PaintBox()->setObjectName(QStringLiteral("PaintBox%1%2").arg(tens).arg(f + 1));
    sb->setGeometry(0, 0, 1085, 594);
    // The plan as designed, until its page is first laid out.
    const int code = code1F + f;
    const int designWidth = code == kWallCodeQuarter1F || code == kWallCodeCentroid1F ? 783 : 729;
    sb->SetRanges(designWidth, 980);
    sb->PlaceBox(0, 0, designWidth, 980);
    SetFormColour(sb->viewport(), colour);
    if (anchored) new AnchorAll(sb, QMargins(0, 0, 0, 0));
    plans_.at(static_cast<std::size_t>(code)) = sb;
  }
  return pc;
}

void TForm_Wall::BuildBearingPage() {
  QWidget* p = TabSheet4;
  auto* zoom = MakeGroup(p);
  SpeedButton100 = MakeSpeedButton(p, "SpeedButton100", QStringLiteral("100%"), 16, 9, 68, 25, zoom);
  SpeedButton200 = MakeSpeedButton(p, "SpeedButton200", QStringLiteral("200%"), 84, 9, 68, 25, zoom);
  auto* underlay = MakeGroup(p);
  SpeedButton33 =
      MakeSpeedButton(p, "SpeedButton33", QStringLiteral("下図表示"), 16, 67, 68, 25, underlay);
  SpeedButton34 =
      MakeSpeedButton(p, "SpeedButton34", QStringLiteral("非表示"), 84, 67, 68, 25, underlay);
  auto* tools = MakeGroup(p);
  SpeedButton1 = MakeSpeedButton(p, "SpeedButton1", QStringLiteral("面材壁"), 16, 100, 135, 25, tools);

  GroupBox1 = new QGroupBox(p);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(16, 126, 135, 139);
  QRadioButton** radios[4] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4};
  QLineEdit** edits[4] = {&Edit1, &Edit2, &Edit3, &Edit4};
  for (int i = 0; i < 4; ++i) {
    *radios[i] = MakeRadio(GroupBox1, QStringLiteral("RadioButton%1").arg(i + 1).toLatin1().constData(),
                           QStringLiteral("面材倍率-%1").arg(i + 1), 8, 10 + 24 * i, 84);
    *edits[i] = MakeEdit(GroupBox1, QStringLiteral("Edit%1").arg(i + 1).toLatin1().constData(), 94,
                         10 + 24 * i, 31);
  }
  Label5 = MakeLabel(GroupBox1, "Label5", QStringLiteral("（表面・裏面を合計した基準壁倍率）"), 8,
                     104, 121, 34, true);

  SpeedButton2 = MakeSpeedButton(p, "SpeedButton2", QStringLiteral("筋カイ"), 16, 306, 135, 25, tools);
  ListBox2 = MakeList(p, "ListBox2",
                      {QStringLiteral("90x90片筋カイ"), QStringLiteral("45x90片筋カイ"),
                       QStringLiteral("30x90片筋カイ"), QStringLiteral("15x90片筋カイ"),
                       QStringLiteral("90x90タスキ筋カイ"), QStringLiteral("45x90タスキ筋カイ"),
                       QStringLiteral("30x90タスキ筋カイ"), QStringLiteral("15x90タスキ筋カイ")},
                      16, 331, 135, 110);
  SpeedButton3 = MakeSpeedButton(p, "SpeedButton3", QStringLiteral("土壁"), 16, 449, 135, 25, tools);
  ListBox3 = MakeList(p, "ListBox3",
                      {QStringLiteral(" 5)-厚5.5cm片面塗"), QStringLiteral("(5)-厚5.5cm両面塗"),
                       QStringLiteral("(7)-厚7cm両面塗")},
                      16, 474, 135, 44);
  Label4 = MakeLabel(p, "Label4",
                     QStringLiteral("注）なるべく大梁のライ　　ン上に耐力壁を配置　　します。"), 16,
                     530, 137, 54, true);

  PageControl4 = BuildFloorTabs(p, "PageControl4", 7, false, QStringLiteral("1階耐力壁"),
                                QStringLiteral("2階耐力壁"), TabSheet41, TabSheet42, 41, clCream);
  ScrollBox41 = plans_[41];
  ScrollBox42 = plans_[42];
  PaintBox41 = ScrollBox41->PaintBox();
  PaintBox42 = ScrollBox42->PaintBox();
  PaintBox41->OnPaint = [this] { PaintBox41Paint(); };
  PaintBox42->OnPaint = [this] { PaintBox42Paint(); };
  PaintBox41->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    PaintBox41MouseDown(b, m, x, y);
  };
  PaintBox41->OnMouseMove = [this](Qt::KeyboardModifiers m, int x, int y) { PaintBox41MouseMove(m, x, y); };
  PaintBox42->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    PaintBox42MouseDown(b, m, x, y);
  };
  PaintBox42->OnMouseMove = [this](Qt::KeyboardModifiers m, int x, int y) { PaintBox42MouseMove(m, x, y); };

  connect(SpeedButton100, &QToolButton::clicked, this, &TForm_Wall::SpeedButton100Click);
  connect(SpeedButton200, &QToolButton::clicked, this, &TForm_Wall::SpeedButton200Click);
  connect(SpeedButton33, &QToolButton::clicked, this, &TForm_Wall::SpeedButton33Click);
  connect(SpeedButton34, &QToolButton::clicked, this, &TForm_Wall::SpeedButton34Click);
  connect(SpeedButton1, &QToolButton::clicked, this, &TForm_Wall::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TForm_Wall::SpeedButton2Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TForm_Wall::SpeedButton3Click);
}

void TForm_Wall::BuildQuasiPage() {
  QWidget* p = TabSheet6;
  auto* zoom = MakeGroup(p);
  SpeedButton101 = MakeSpeedButton(p, "SpeedButton101", QStringLiteral("100%"), 16, 9, 68, 25, zoom);
  SpeedButton201 = MakeSpeedButton(p, "SpeedButton201", QStringLiteral("200%"), 84, 9, 68, 25, zoom);
  auto* underlay = MakeGroup(p);
  SpeedButton11 =
      MakeSpeedButton(p, "SpeedButton11", QStringLiteral("下図表示"), 16, 67, 68, 25, underlay);
  SpeedButton12 =
      MakeSpeedButton(p, "SpeedButton12", QStringLiteral("非表示"), 84, 67, 68, 25, underlay);
  auto* tools = MakeGroup(p);  // 面材準耐力壁 is alone in its group
  SpeedButton6 =
      MakeSpeedButton(p, "SpeedButton6", QStringLiteral("面材準耐力壁"), 16, 105, 135, 25, tools);

  GroupBox2 = new QGroupBox(QStringLiteral("壁倍率"), p);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(16, 132, 135, 150);
  QRadioButton** radios[4] = {&RadioButton7, &RadioButton8, &RadioButton9, &RadioButton10};
  QLineEdit** edits[4] = {&Edit7, &Edit8, &Edit9, &Edit10};
  for (int i = 0; i < 4; ++i) {
    *radios[i] = MakeRadio(GroupBox2, QStringLiteral("RadioButton%1").arg(i + 7).toLatin1().constData(),
                           QStringLiteral("面材準耐-%1").arg(i + 1), 8, 18 + 24 * i, 84);
    *edits[i] = MakeEdit(GroupBox2, QStringLiteral("Edit%1").arg(i + 7).toLatin1().constData(), 94,
                         18 + 24 * i, 31);
  }
  Label6 = MakeLabel(GroupBox2, "Label6", QStringLiteral("（表面・裏面を合計した基準壁倍率）"), 8,
                     112, 121, 34, true);

  GroupBox3 = new QGroupBox(QStringLiteral("開口低減"), p);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  GroupBox3->setGeometry(16, 290, 135, 142);
  const QString captions[5] = {QStringLiteral("全開口"), QStringLiteral("掃出し開口"),
                               QStringLiteral("腰窓"), QStringLiteral("小開口"),
                               QStringLiteral("全壁")};
  QRadioButton** radios2[5] = {&RadioButton11, &RadioButton12, &RadioButton13, &RadioButton14,
                               &RadioButton15};
  QLineEdit** edits2[5] = {&Edit11, &Edit12, &Edit13, &Edit14, &Edit15};
  for (int i = 0; i < 5; ++i) {
    *radios2[i] = MakeRadio(GroupBox3,
                            QStringLiteral("RadioButton%1").arg(i + 11).toLatin1().constData(),
                            captions[i], 8, 18 + 24 * i, 84);
    *edits2[i] = MakeEdit(GroupBox3, QStringLiteral("Edit%1").arg(i + 11).toLatin1().constData(),
                          94, 18 + 24 * i, 35);
  }

  PageControl6 = BuildFloorTabs(p, "PageControl6", 7, false, QStringLiteral("1階準耐力壁"),
                                QStringLiteral("2階準耐力壁"), TabSheet61, TabSheet62, 61, clCream);
  ScrollBox61 = plans_[61];
  ScrollBox62 = plans_[62];
  PaintBox61 = ScrollBox61->PaintBox();
  PaintBox62 = ScrollBox62->PaintBox();
  PaintBox61->OnPaint = [this] { PaintBox61Paint(); };
  PaintBox62->OnPaint = [this] { PaintBox62Paint(); };
  PaintBox61->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    PaintBox61MouseDown(b, m, x, y);
  };
  PaintBox61->OnMouseMove = [this](Qt::KeyboardModifiers m, int x, int y) { PaintBox61MouseMove(m, x, y); };
  PaintBox62->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    PaintBox62MouseDown(b, m, x, y);
  };
  PaintBox62->OnMouseMove = [this](Qt::KeyboardModifiers m, int x, int y) { PaintBox62MouseMove(m, x, y); };

  connect(SpeedButton101, &QToolButton::clicked, this, &TForm_Wall::SpeedButton101Click);
  connect(SpeedButton201, &QToolButton::clicked, this, &TForm_Wall::SpeedButton201Click);
  connect(SpeedButton11, &QToolButton::clicked, this, &TForm_Wall::SpeedButton11Click);
  connect(SpeedButton12, &QToolButton::clicked, this, &TForm_Wall::SpeedButton12Click);
  connect(SpeedButton6, &QToolButton::clicked, this, &TForm_Wall::SpeedButton1Click);
}

void TForm_Wall::BuildBlockPage() {
  QWidget* p = TabSheet3;
  auto* floors = MakeGroup(p);
  SpeedButton4 =
      MakeSpeedButton(p, "SpeedButton4", QStringLiteral("1階壁構造ﾌﾞﾛｯｸ"), 16, 9, 128, 22, floors);
  SpeedButton5 =
      MakeSpeedButton(p, "SpeedButton5", QStringLiteral("2階壁構造ﾌﾞﾛｯｸ"), 16, 33, 128, 22, floors);
  Label3 = MakeLabel(p, "Label3", QStringLiteral("注）構造ブロック境界に　　大梁を配置します。"), 16,
                     70, 137, 38, true);
  PageControl3 =
      BuildFloorTabs(p, "PageControl3", 3, false, QStringLiteral(" 1階壁・2階床 "),
                     QStringLiteral(" 2階壁・R階床 "), TabSheet31, TabSheet32, 31, clSilver);
  ScrollBox31 = plans_[31];
  ScrollBox32 = plans_[32];
  PaintBox31 = ScrollBox31->PaintBox();
  PaintBox32 = ScrollBox32->PaintBox();
  PaintBox31->OnPaint = [this] { PaintBox31Paint(); };
  PaintBox32->OnPaint = [this] { PaintBox32Paint(); };
  PaintBox31->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    PaintBox31MouseDown(b, m, x, y);
  };
  PaintBox31->OnMouseMove = [this](Qt::KeyboardModifiers m, int x, int y) { PaintBox31MouseMove(m, x, y); };
  PaintBox32->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    PaintBox32MouseDown(b, m, x, y);
  };
  PaintBox32->OnMouseMove = [this](Qt::KeyboardModifiers m, int x, int y) { PaintBox32MouseMove(m, x, y); };
  connect(SpeedButton4, &QToolButton::clicked, this, &TForm_Wall::SpeedButton4Click);
  connect(SpeedButton5, &QToolButton::clicked, this, &TForm_Wall::SpeedButton5Click);
}

void TForm_Wall::BuildQuarterPage() {
  QWidget* p = TabSheet2;
  auto* floors = MakeGroup(p);
  SpeedButton7 = MakeSpeedButton(p, "SpeedButton7", QStringLiteral("1階部矩形"), 16, 9, 128, 22, floors);
  SpeedButton8 = MakeSpeedButton(p, "SpeedButton8", QStringLiteral("2階部矩形"), 16, 33, 128, 22, floors);
  Label1 = MakeLabel(
      p, "Label1",
      QStringLiteral("注）2階直下の1階部分　　と下屋部分の区別　　　は、当ソフトが自動　　　判別します。"),
      16, 70, 137, 72, true);
  PageControl2 = BuildFloorTabs(p, "PageControl2", 7, true, QStringLiteral("1階"),
                                QStringLiteral("2階"), TabSheet21, TabSheet22, 21, clSilver);
  ScrollBox21 = plans_[21];
  ScrollBox22 = plans_[22];
  PaintBox21 = ScrollBox21->PaintBox();
  PaintBox22 = ScrollBox22->PaintBox();
  PaintBox21->OnPaint = [this] { PaintBox21Paint(); };
  PaintBox22->OnPaint = [this] { PaintBox22Paint(); };
  PaintBox21->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    PaintBox21MouseDown(b, m, x, y);
  };
  PaintBox21->OnMouseMove = [this](Qt::KeyboardModifiers m, int x, int y) { PaintBox21MouseMove(m, x, y); };
  PaintBox22->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    PaintBox22MouseDown(b, m, x, y);
  };
  PaintBox22->OnMouseMove = [this](Qt::KeyboardModifiers m, int x, int y) { PaintBox22MouseMove(m, x, y); };
  connect(SpeedButton7, &QToolButton::clicked, this, &TForm_Wall::SpeedButton7Click);
  connect(SpeedButton8, &QToolButton::clicked, this, &TForm_Wall::SpeedButton8Click);
}

void TForm_Wall::BuildCentroidPage() {
  QWidget* p = TabSheet5;
  auto* floors = MakeGroup(p);
  SpeedButton35 =
      MakeSpeedButton(p, "SpeedButton35", QStringLiteral("1階屋根等矩形"), 16, 9, 128, 22, floors);
  ListBox7 = MakeList(p, "ListBox7",
                      {QStringLiteral("1-2階床"), QStringLiteral("2-跳出しﾊﾞﾙｺﾆｰ"),
                       QStringLiteral("3-吹抜"), QStringLiteral("4-軽い屋根"),
                       QStringLiteral("5-重い屋根"), QStringLiteral("6-2階床下収納"),
                       QStringLiteral("7-1階小屋裏収納")},
                      16, 31, 128, 96);
  SpeedButton36 =
      MakeSpeedButton(p, "SpeedButton36", QStringLiteral("2階屋根等矩形"), 16, 162, 128, 22, floors);
  ListBox8 = MakeList(p, "ListBox8",
                      {QStringLiteral("4-軽い屋根"), QStringLiteral("5-重い屋根"),
                       QStringLiteral("8-2階小屋裏収納")},
                      16, 184, 128, 44);
  PageControl5 = BuildFloorTabs(p, "PageControl5", 7, true, QStringLiteral("1階"),
                                QStringLiteral("2階"), TabSheet51, TabSheet52, 51, clSilver);
  ScrollBox51 = plans_[51];
  ScrollBox52 = plans_[52];
  PaintBox51 = ScrollBox51->PaintBox();
  PaintBox52 = ScrollBox52->PaintBox();
  PaintBox51->OnPaint = [this] { PaintBox51Paint(); };
  PaintBox52->OnPaint = [this] { PaintBox52Paint(); };
  PaintBox51->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    PaintBox51MouseDown(b, m, x, y);
  };
  PaintBox51->OnMouseMove = [this](Qt::KeyboardModifiers m, int x, int y) { PaintBox51MouseMove(m, x, y); };
  PaintBox52->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    PaintBox52MouseDown(b, m, x, y);
  };
  PaintBox52->OnMouseMove = [this](Qt::KeyboardModifiers m, int x, int y) { PaintBox52MouseMove(m, x, y); };
  connect(SpeedButton35, &QToolButton::clicked, this, &TForm_Wall::SpeedButton35Click);
  connect(SpeedButton36, &QToolButton::clicked, this, &TForm_Wall::SpeedButton36Click);
}

// ---------------------------------------------------------------------------
// Helpers

TPlanScrollBox* TForm_Wall::ScrollBoxOf(int code) const {
  if (!IsWallPlanCode(code)) return nullptr;
  return plans_.at(static_cast<std::size_t>(code));
}

TPaintBox* TForm_Wall::PaintBoxOf(int code) const {
  TPlanScrollBox* sb = ScrollBoxOf(code);
  return sb ? sb->PaintBox() : nullptr;
}

int TForm_Wall::CurrentCode(WallPage page) const {
  const QTabWidget* pc = nullptr;
  switch (page) {
    case WallPage::Definitions: return 0;
    case WallPage::BearingWalls: pc = PageControl4; break;
    case WallPage::QuasiWalls: pc = PageControl6; break;
    case WallPage::StructBlocks: pc = PageControl3; break;
    case WallPage::QuarterRects: pc = PageControl2; break;
    case WallPage::CentroidRects: pc = PageControl5; break;
  }
  return WallPageCode(page, pc->currentWidget() == pc->widget(1) ? Floor2F : Floor1F);
}

void TForm_Wall::LayOut100(int code, int width) { ApplyLayout(code, WallPlanLayout100(width)); }

void TForm_Wall::LayOut200(int code) { ApplyLayout(code, WallPlanLayout200()); }

// The paint box at the corner of the scrolled area, with the layout's size,
// ranges and positions.
void TForm_Wall::ApplyLayout(int code, const WallPlanLayout& layout) {
  TPlanScrollBox* sb = ScrollBoxOf(code);
  if (!sb) return;
  sb->SetRanges(layout.HorzRange, layout.VertRange);
  sb->PlaceBox(0, 0, layout.Width, layout.Height);
  sb->SetVertPosition(layout.VertPosition);
  if (layout.HorzPosition >= 0) sb->SetHorzPosition(layout.HorzPosition);
  sb->PaintBox()->update();
}

void TForm_Wall::Repaint(int code) {
  if (TPaintBox* pb = PaintBoxOf(code)) pb->update();
}

void TForm_Wall::ShowTab(QTabWidget* pc, QWidget* sheet) {
  const QSignalBlocker block(pc);
  const int index = pc->indexOf(sheet);
  if (pc->isTabVisible(index)) pc->setCurrentIndex(index);
  // A page whose tab is hidden can still be shown; its tab stays hidden.
  PageStack(pc)->setCurrentWidget(sheet);
}

void TForm_Wall::SetDown(QToolButton* b, bool down) {
  if (b->isChecked() == down) return;
  QButtonGroup* g = b->group();
  if (!down && g) g->setExclusive(false);
  b->setChecked(down);
  if (!down && g) g->setExclusive(true);
}

// The tools of the bearing-wall page back to 面材壁 (entering that page on its 1F tab).
void TForm_Wall::ResetWallTools() {
  Enable({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton7, SpeedButton8});
  SetDown(SpeedButton1, true);
  for (QListWidget* l : {ListBox2, ListBox3, ListBox7, ListBox8}) SetList(l, false);
  Enable({RadioButton1, RadioButton2, RadioButton3, RadioButton4});
  EnableWhite({Edit1, Edit2, Edit3, Edit4, Edit7, Edit8, Edit9, Edit10});
  Label5->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Creation and activation

void TForm_Wall::FormCreate() {
  Enable({SpeedButton100, SpeedButton101, SpeedButton200, SpeedButton201});
  SetDown(SpeedButton100, true);
  SetDown(SpeedButton101, true);
  Project.UnderlayMode = 2;
  Project.ZoomPercent = 100;
  for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit7, Edit8, Edit9, Edit10})
    e->setText(QStringLiteral("0.0"));
  const char* reductions[5] = {"0.15", "0.22", "0.39", "0.52", "1.0"};
  QLineEdit* reductionEdits[5] = {Edit11, Edit12, Edit13, Edit14, Edit15};
  for (int i = 0; i < 5; ++i) reductionEdits[i]->setText(QString::fromLatin1(reductions[i]));
  // The definitions and the opening-reduction table as the window starts.
  Project.WallWindow = WallWindowDefaults();
  RefreshDefinitionsFromState();
}

void TForm_Wall::FormActivate() {
  ProjectData& p = Project;
  // 1. At 100 % the bearing-wall and quasi-wall plans are laid out again.
  if (p.ZoomPercent == 100) {
    SetDown(SpeedButton100, true);
    SetDown(SpeedButton101, true);
    for (int code : {kWallCodeBearing1F, kWallCodeBearing2F, kWallCodeQuasi1F, kWallCodeQuasi2F})
      LayOut100(code);
  }

  // 2. Floor tabs: a one-storey project has no 2F tabs.
  const bool twoStoreys = p.StoreyCount != 1;
  struct FloorTabs {
    QTabWidget* pc;
    QWidget* sheet1F;
  };
  for (const FloorTabs& t : {FloorTabs{PageControl4, TabSheet41}, FloorTabs{PageControl2, TabSheet21},
                             FloorTabs{PageControl3, TabSheet31}, FloorTabs{PageControl5, TabSheet51},
                             FloorTabs{PageControl6, TabSheet61}}) {
    const QSignalBlocker block(t.pc);
    // Only real changes: setting a tab's visibility to what it already is
    // drops a pending relayout of the tab bar.
    if (!t.pc->isTabVisible(0)) t.pc->setTabVisible(0, true);
    const bool showing2F = t.pc->currentWidget() != t.sheet1F;
    if (t.pc->isTabVisible(1) != twoStoreys) t.pc->setTabVisible(1, twoStoreys);
    if (!twoStoreys && showing2F) ShowTab(t.pc, t.sheet1F);
  }

  // 3. Tool buttons: 面材壁 and 面材準耐力壁 down, no floor button down.
  Enable({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6,
          SpeedButton7, SpeedButton8, SpeedButton35, SpeedButton36});
  SetDown(SpeedButton1, true);
  SetDown(SpeedButton6, true);
  for (QToolButton* b : {SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton7,
                         SpeedButton8, SpeedButton35, SpeedButton36})
    SetDown(b, false);

  // 4. Kind radio buttons and multiplier edits.
  Enable({RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton7, RadioButton8,
          RadioButton9, RadioButton10, RadioButton11, RadioButton12, RadioButton13, RadioButton14,
          RadioButton15});
  EnableWhite({Edit1, Edit2, Edit3, Edit4, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13,
               Edit14, Edit15});

  // 5. Type lists off.
  for (QListWidget* l : {ListBox2, ListBox3, ListBox7, ListBox8}) SetList(l, false);

  // 6. The specification lists keep the items the user picked: they name the
  // specifications whose multipliers the faces hold, and the file and the
  // sheets take those names from them.

  // 7, 8. Both multiplier sets from the definition totals, shown beside the kinds.
  const QString badTotals = ApplyWallTotals(p);
  CopyTexts({Edit1, Edit2, Edit3, Edit4}, 36);
  Repaint(kWallCodeBearing1F);
  CopyTexts({Edit7, Edit8, Edit9, Edit10}, 40);
  CopyTexts({Edit11, Edit12, Edit13, Edit14, Edit15},
            PageControl6->currentWidget() == TabSheet62 ? 69 : 54);
  Repaint(kWallCodeQuasi1F);

  // 9. The plan shown.
  const auto shown = static_cast<WallPage>(PageControl1->currentIndex());
  const Floor inner = [&] {
    const int code = CurrentCode(shown);
    return code % 10 == 2 ? Floor2F : Floor1F;
  }();
  const Floor centroid = PageControl5->currentWidget() == TabSheet52 ? Floor2F : Floor1F;
  p.ActivePageCode = WallActivationCode(shown, inner, centroid);

  // 10. First kind and first reduction row; no first point survives.
  for (QRadioButton* r : {RadioButton1, RadioButton7, RadioButton11}) r->setChecked(true);
  p.ClickCount = 0;

  // A total that is no number keeps its multiplier; say so once, after the
  // window is in its activated state.
  if (!badTotals.isEmpty()) Ui().Message(badTotals, kAppTitle, MsgIcon::Warning);
}

// ---------------------------------------------------------------------------
// Pages and floor tabs

void TForm_Wall::PageControl1Change() {
  ProjectData& p = Project;
  switch (static_cast<WallPage>(PageControl1->currentIndex())) {
    case WallPage::Definitions:
      break;
    case WallPage::CentroidRects:
      p.ActivePageCode = kWallCodeCentroid1F;
      ShowTab(PageControl5, TabSheet51);
      p.ZoomPercent = 100;
      SpeedButton35->setEnabled(true);
      SetDown(SpeedButton35, true);
      SetList(ListBox7, true);
      SetList(ListBox8, false);
      LayOut100(kWallCodeCentroid1F, kWallCentroidEntryWidth);
      break;
    case WallPage::StructBlocks:
      p.ActivePageCode = kWallCodeBlock1F;
      ShowTab(PageControl3, TabSheet31);
      p.ZoomPercent = 100;
      SpeedButton4->setEnabled(true);
      SetDown(SpeedButton4, true);
      LayOut100(kWallCodeBlock1F);
      break;
    case WallPage::QuarterRects:
      p.ActivePageCode = kWallCodeQuarter1F;
      ShowTab(PageControl2, TabSheet21);
      p.ZoomPercent = 100;
      Enable({SpeedButton7, SpeedButton8});
      SetDown(SpeedButton7, true);
      LayOut100(kWallCodeQuarter1F);
      break;
    case WallPage::BearingWalls: {
      const int code = CurrentCode(WallPage::BearingWalls);
      p.ActivePageCode = code;
      p.ZoomPercent = 100;
      SetDown(SpeedButton100, true);
      if (code == kWallCodeBearing1F) {
        ResetWallTools();
        CopyTexts({Edit1, Edit2, Edit3, Edit4}, 36);
      }
      LayOut100(code);
      break;
    }
    case WallPage::QuasiWalls: {
      const int code = CurrentCode(WallPage::QuasiWalls);
      p.ActivePageCode = code;
      p.ZoomPercent = 100;
      SetDown(SpeedButton101, true);
      LayOut100(code);
      CopyTexts({Edit7, Edit8, Edit9, Edit10}, 40);
      CopyTexts({Edit11, Edit12, Edit13, Edit14, Edit15}, code == kWallCodeQuasi2F ? 69 : 54);
      break;
    }
  }
}

void TForm_Wall::PageControl4Change() {
  ProjectData& p = Project;
  const int code = CurrentCode(WallPage::BearingWalls);
  p.ActivePageCode = code;
  if (code == kWallCodeBearing1F) {
    Enable({Edit7, Edit8, Edit9, Edit10});
    EnableWhite({Edit1, Edit2, Edit3, Edit4, Edit7, Edit8, Edit9, Edit10});
  }
  p.ZoomPercent = 100;
  SetDown(SpeedButton100, true);
  LayOut100(code);
  Enable({SpeedButton1, SpeedButton2, SpeedButton3});
  SetDown(SpeedButton1, true);
  Enable({RadioButton1, RadioButton2, RadioButton3, RadioButton4, Edit1, Edit2, Edit3, Edit4,
          Label5});
  SetList(ListBox2, false);
  SetList(ListBox3, false);
}

void TForm_Wall::PageControl6Change() {
  ProjectData& p = Project;
  const int code = CurrentCode(WallPage::QuasiWalls);
  p.ActivePageCode = code;
  CopyTexts({Edit11, Edit12, Edit13, Edit14, Edit15}, code == kWallCodeQuasi2F ? 69 : 54);
  p.ZoomPercent = 100;
  SetDown(SpeedButton101, true);
  LayOut100(code);
  Enable({SpeedButton1, SpeedButton2, SpeedButton3});
  SetDown(SpeedButton1, true);
  Enable({RadioButton1, RadioButton2, RadioButton3, RadioButton4});
  EnableWhite({Edit1, Edit2, Edit3, Edit4, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13,
               Edit14, Edit15});
  SetList(ListBox2, false);
  SetList(ListBox3, false);
}

void TForm_Wall::PageControl3Change() {
  ProjectData& p = Project;
  const int code = CurrentCode(WallPage::StructBlocks);
  p.ActivePageCode = code;
  QToolButton* floorButton = code == kWallCodeBlock2F ? SpeedButton5 : SpeedButton4;
  floorButton->setEnabled(true);
  SetDown(floorButton, true);
  p.ZoomPercent = 100;
  LayOut100(code);
}

void TForm_Wall::PageControl2Change() {
  ProjectData& p = Project;
  const int code = CurrentCode(WallPage::QuarterRects);
  // The 2F plan answers only in a two-storey project.
  const bool allowed = code == kWallCodeQuarter2F ? p.StoreyCount == 2
                                                  : p.StoreyCount == 1 || p.StoreyCount == 2;
  if (!allowed) return;
  p.ActivePageCode = code;
  SetDown(code == kWallCodeQuarter2F ? SpeedButton8 : SpeedButton7, true);
  Enable({SpeedButton7, SpeedButton8});
  LayOut100(code);
}

void TForm_Wall::PageControl5Change() {
  ProjectData& p = Project;
  const int code = CurrentCode(WallPage::CentroidRects);
  p.ActivePageCode = code;
  const bool upper = code == kWallCodeCentroid2F;
  SetDown(upper ? SpeedButton36 : SpeedButton35, true);
  SetDown(upper ? SpeedButton35 : SpeedButton36, false);
  SetList(upper ? ListBox8 : ListBox7, true);
  SetList(upper ? ListBox7 : ListBox8, false);
  if (p.ZoomPercent == 100) LayOut100(code);
  Repaint(code);
}

// ---------------------------------------------------------------------------
// Tool and floor buttons

void TForm_Wall::SpeedButton1Click() {
  Enable({SpeedButton1, SpeedButton2, SpeedButton3});
  SetList(ListBox2, false);
  SetList(ListBox3, false);
  Enable({RadioButton1, RadioButton2, RadioButton3, RadioButton4, Edit1, Edit2, Edit3, Edit4,
          Edit7, Edit8, Edit9, Edit10});
}

void TForm_Wall::SpeedButton2Click() {
  Enable({SpeedButton1, SpeedButton2, SpeedButton3});
  SetList(ListBox2, true);
  SetList(ListBox3, false);
  Enable({RadioButton1, RadioButton2, RadioButton3, RadioButton4, Edit1, Edit2, Edit3, Edit4,
          Edit7, Edit8, Edit9, Edit10, Label5},
         false);
}

void TForm_Wall::SpeedButton3Click() {
  Enable({SpeedButton1, SpeedButton2, SpeedButton3});
  SetList(ListBox3, true);
  SetList(ListBox2, false);
  Enable({RadioButton1, RadioButton2, RadioButton3, RadioButton4, Edit1, Edit2, Edit3, Edit4,
          Edit7, Edit8, Edit9, Edit10, Label5},
         false);
}

void TForm_Wall::SpeedButton4Click() {
  ShowTab(PageControl3, TabSheet31);
  Project.ActivePageCode = kWallCodeBlock1F;
}

void TForm_Wall::SpeedButton5Click() {
  // No storey test: the 2F page is shown in a one-storey project too.
  ShowTab(PageControl3, TabSheet32);
  Project.ActivePageCode = kWallCodeBlock2F;
}

void TForm_Wall::SpeedButton7Click() {
  if (Project.StoreyCount != 1 && Project.StoreyCount != 2) return;
  Enable({SpeedButton7, SpeedButton8});
  ShowTab(PageControl2, TabSheet21);
  Project.ActivePageCode = kWallCodeQuarter1F;
}

void TForm_Wall::SpeedButton8Click() {
  if (Project.StoreyCount != 2) return;
  Enable({SpeedButton7, SpeedButton8});
  ShowTab(PageControl2, TabSheet22);
  Project.ActivePageCode = kWallCodeQuarter2F;
}

void TForm_Wall::SpeedButton35Click() {
  if (Project.StoreyCount != 1 && Project.StoreyCount != 2) return;
  SetDown(SpeedButton35, true);
  SetDown(SpeedButton36, false);
  SetList(ListBox7, true);
  SetList(ListBox8, false);
  ShowTab(PageControl5, TabSheet51);
  Project.ActivePageCode = kWallCodeCentroid1F;
  Repaint(kWallCodeCentroid1F);
  Project.ClickCount = 0;
}

void TForm_Wall::SpeedButton36Click() {
  if (Project.StoreyCount != 2) return;
  SetDown(SpeedButton36, true);
  SetDown(SpeedButton35, false);
  SetList(ListBox8, true);
  SetList(ListBox7, false);
  Project.ClickCount = 0;
  ShowTab(PageControl5, TabSheet52);
  Project.ActivePageCode = kWallCodeCentroid2F;
  Repaint(kWallCodeCentroid2F);
}

// ---------------------------------------------------------------------------
// Zoom and underlay

void TForm_Wall::SpeedButton100Click() {
  if (!SpeedButton100->isChecked()) return;
  Project.ZoomPercent = 100;
  LayOut100(kWallCodeBearing1F);
  LayOut100(kWallCodeBearing2F);
}

void TForm_Wall::SpeedButton200Click() {
  if (!SpeedButton200->isChecked()) return;
  Project.ZoomPercent = 200;
  LayOut200(kWallCodeBearing1F);
  LayOut200(kWallCodeBearing2F);
}

void TForm_Wall::SpeedButton101Click() {
  if (!SpeedButton101->isChecked()) return;
  Project.ZoomPercent = 100;
  LayOut100(kWallCodeQuasi1F);
  LayOut100(kWallCodeQuasi2F);
}

void TForm_Wall::SpeedButton201Click() {
  if (!SpeedButton201->isChecked()) return;
  Project.ZoomPercent = 200;
  LayOut200(kWallCodeQuasi1F);
  LayOut200(kWallCodeQuasi2F);
}

void TForm_Wall::SpeedButton33Click() {
  if (!SpeedButton33->isChecked()) return;
  Project.UnderlayMode = 2;
  Repaint(CurrentCode(WallPage::BearingWalls));
}

void TForm_Wall::SpeedButton34Click() {
  if (!SpeedButton34->isChecked()) return;
  Project.UnderlayMode = 0;
  Repaint(CurrentCode(WallPage::BearingWalls));
}

void TForm_Wall::SpeedButton11Click() {
  if (!SpeedButton11->isChecked()) return;
  Project.UnderlayMode = 2;
  Repaint(CurrentCode(WallPage::QuasiWalls));
}

void TForm_Wall::SpeedButton12Click() {
  if (!SpeedButton12->isChecked()) return;
  Project.UnderlayMode = 0;
  Repaint(CurrentCode(WallPage::QuasiWalls));
}

// ---------------------------------------------------------------------------
// Mouse wheel

void TForm_Wall::FormMouseWheel(int wheelDelta) {
  const ProjectData& p = Project;
  const WheelScroll step = PlanWheelStep(wheelDelta, p.ZoomPercent, p.MiddleClickCount);
  const std::vector<int> plans =
      WallWheelPlans(CurrentCode(WallPage::BearingWalls), CurrentCode(WallPage::QuasiWalls),
                     p.ActivePageCode, p.ZoomPercent);
  for (int code : plans) {
    if (TPlanScrollBox* sb = ScrollBoxOf(code)) {
      sb->ScrollBy(step.dx, step.dy);
      sb->PaintBox()->update();
    }
  }
}

void TForm_Wall::wheelEvent(QWheelEvent* event) {
  FormMouseWheel(event->angleDelta().y());
  event->accept();
}

bool TForm_Wall::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    FormMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
    return true;  // the program's own steps only
  }
  return QWidget::eventFilter(watched, event);
}


// ---------------------------------------------------------------------------
// Rectangle plans: structural blocks (31, 32), quarter-division rectangles
// (21, 22) and centroid rectangles (51, 52). Each paint draws the grid, the
// page's underlay whatever UnderlayMode, the placed rectangles and, last, the
// rubber rectangle while a first point is pending.

namespace {

WallPage RectPageOf(int code) {
  switch (code / 10) {
    case 2: return WallPage::QuarterRects;
    case 3: return WallPage::StructBlocks;
    default: return WallPage::CentroidRects;
  }
}

Floor RectFloorOf(int code) { return code % 10 == 2 ? Floor2F : Floor1F; }

// The selected row of a kind list, -1 for none.
int SelectedRow(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.first());
}

// The tool of a rectangle plan: its floor button's Down state and, on the
// centroid plans, the floor's kind list.
RectTool RectToolOf(const TForm_Wall& f, int code) {
  switch (code) {
    case kWallCodeQuarter1F: return {f.SpeedButton7->isChecked(), -1};
    case kWallCodeQuarter2F: return {f.SpeedButton8->isChecked(), -1};
    case kWallCodeBlock1F: return {f.SpeedButton4->isChecked(), -1};
    case kWallCodeBlock2F: return {f.SpeedButton5->isChecked(), -1};
    case kWallCodeCentroid1F: return {f.SpeedButton35->isChecked(), SelectedRow(f.ListBox7)};
    case kWallCodeCentroid2F: return {f.SpeedButton36->isChecked(), SelectedRow(f.ListBox8)};
    default: return {};
  }
}

void RectMouseDownOn(TForm_Wall& f, int code, Qt::MouseButton button, int x, int y) {
  if (RectMouseDown(Project, RectPageOf(code), RectFloorOf(code), button, x, y, RectToolOf(f, code)))
    f.PaintBoxOf(code)->update();
}

void RectMouseMoveOn(TForm_Wall& f, int code, int x, int y) {
  if (RectMouseMove(Project, RectPageOf(code), RectFloorOf(code), x, y, RectToolOf(f, code).Down))
    f.PaintBoxOf(code)->update();
}

void PaintRectPlan(TForm_Wall& f, int code) {
  TPlanScrollBox* sb = f.ScrollBoxOf(code);
  Canvas* c = sb->PaintBox()->PaintCanvas();
  if (!c) return;
  const WallPage page = RectPageOf(code);
  const Floor floor = RectFloorOf(code);
  DrawRectPage(*c, Project, page, floor, sb->VertPosition(), sb->HorzPosition());
  DrawRectRubberBand(*c, Project, page, floor, RectToolOf(f, code).Down);
}

}  // namespace

void TForm_Wall::PaintBox31Paint() { PaintRectPlan(*this, kWallCodeBlock1F); }
void TForm_Wall::PaintBox32Paint() { PaintRectPlan(*this, kWallCodeBlock2F); }
void TForm_Wall::PaintBox21Paint() { PaintRectPlan(*this, kWallCodeQuarter1F); }
void TForm_Wall::PaintBox22Paint() { PaintRectPlan(*this, kWallCodeQuarter2F); }
void TForm_Wall::PaintBox51Paint() { PaintRectPlan(*this, kWallCodeCentroid1F); }
void TForm_Wall::PaintBox52Paint() { PaintRectPlan(*this, kWallCodeCentroid2F); }
void TForm_Wall::PaintBox21MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  RectMouseDownOn(*this, 21, button, x, y);
}
void TForm_Wall::PaintBox22MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  RectMouseDownOn(*this, 22, button, x, y);
}
void TForm_Wall::PaintBox31MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  RectMouseDownOn(*this, 31, button, x, y);
}
void TForm_Wall::PaintBox32MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  RectMouseDownOn(*this, 32, button, x, y);
}
void TForm_Wall::PaintBox51MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  RectMouseDownOn(*this, 51, button, x, y);
}
void TForm_Wall::PaintBox52MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  RectMouseDownOn(*this, 52, button, x, y);
}
void TForm_Wall::PaintBox21MouseMove(Qt::KeyboardModifiers, int x, int y) { RectMouseMoveOn(*this, 21, x, y); }
void TForm_Wall::PaintBox22MouseMove(Qt::KeyboardModifiers, int x, int y) { RectMouseMoveOn(*this, 22, x, y); }
void TForm_Wall::PaintBox31MouseMove(Qt::KeyboardModifiers, int x, int y) { RectMouseMoveOn(*this, 31, x, y); }
void TForm_Wall::PaintBox32MouseMove(Qt::KeyboardModifiers, int x, int y) { RectMouseMoveOn(*this, 32, x, y); }
void TForm_Wall::PaintBox51MouseMove(Qt::KeyboardModifiers, int x, int y) { RectMouseMoveOn(*this, 51, x, y); }
void TForm_Wall::PaintBox52MouseMove(Qt::KeyboardModifiers, int x, int y) { RectMouseMoveOn(*this, 52, x, y); }

// ---------------------------------------------------------------------------
// Wall plans: panel walls, braces and mud walls (41, 42) and quasi walls (61,
// 62). Each paint draws the grid, the underlay while it is switched on, the
// placed walls and, last, the rubber band while a first point is pending.

namespace {

int CheckedIndex(std::initializer_list<const QRadioButton*> radios) {
  int i = 0;
  for (const QRadioButton* r : radios) {
    if (r->isChecked()) return i;
    ++i;
  }
  return -1;
}

// The tool of a wall plan as its tool column shows it: the speed button that is
// down, the checked kind (and reduction) with its edit, or the selected type.
WallTool WallToolOf(const TForm_Wall& f, int code) {
  WallTool t;
  if (code == kWallCodeQuasi1F || code == kWallCodeQuasi2F) {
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

void WallMouseDownOn(TForm_Wall& f, int code, Qt::MouseButton button, int x, int y) {
  if (WallMouseDown(Project, code, button, x, y, WallToolOf(f, code))) f.PaintBoxOf(code)->update();
}

void WallMouseMoveOn(TForm_Wall& f, int code, int x, int y) {
  if (WallMouseMove(Project, code, x, y, WallToolOf(f, code).Kind)) f.PaintBoxOf(code)->update();
}

void PaintWallPlan(TForm_Wall& f, int code) {
  TPlanScrollBox* sb = f.ScrollBoxOf(code);
  Canvas* c = sb->PaintBox()->PaintCanvas();
  if (!c) return;
  const Floor floor = FloorOfWallPage(code);
  if (code == kWallCodeQuasi1F || code == kWallCodeQuasi2F)
    DrawPanelQuasiWallPage(*c, Project, floor, sb->VertPosition(), sb->HorzPosition());
  else
    DrawBearingWallPage(*c, Project, floor, sb->VertPosition(), sb->HorzPosition());
  DrawWallRubberBand(*c, Project, code, WallToolOf(f, code).Kind);
}

}  // namespace

void TForm_Wall::PaintBox41Paint() { PaintWallPlan(*this, kWallCodeBearing1F); }
void TForm_Wall::PaintBox42Paint() { PaintWallPlan(*this, kWallCodeBearing2F); }
void TForm_Wall::PaintBox61Paint() { PaintWallPlan(*this, kWallCodeQuasi1F); }
void TForm_Wall::PaintBox62Paint() { PaintWallPlan(*this, kWallCodeQuasi2F); }
void TForm_Wall::PaintBox41MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  WallMouseDownOn(*this, kWallCodeBearing1F, button, x, y);
}
void TForm_Wall::PaintBox42MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  WallMouseDownOn(*this, kWallCodeBearing2F, button, x, y);
}
void TForm_Wall::PaintBox61MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  WallMouseDownOn(*this, kWallCodeQuasi1F, button, x, y);
}
void TForm_Wall::PaintBox62MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  WallMouseDownOn(*this, kWallCodeQuasi2F, button, x, y);
}
void TForm_Wall::PaintBox41MouseMove(Qt::KeyboardModifiers, int x, int y) {
  WallMouseMoveOn(*this, kWallCodeBearing1F, x, y);
}
void TForm_Wall::PaintBox42MouseMove(Qt::KeyboardModifiers, int x, int y) {
  WallMouseMoveOn(*this, kWallCodeBearing2F, x, y);
}
void TForm_Wall::PaintBox61MouseMove(Qt::KeyboardModifiers, int x, int y) {
  WallMouseMoveOn(*this, kWallCodeQuasi1F, x, y);
}
void TForm_Wall::PaintBox62MouseMove(Qt::KeyboardModifiers, int x, int y) {
  WallMouseMoveOn(*this, kWallCodeQuasi2F, x, y);
}
