// Every window laid out whole in the installed fonts, but where its design says otherwise; real windows, offscreen.
//
// Whole: each control lies inside its parent, no two sibling controls overlap,
// every list shows all its items without a scroll bar, and no caption (label,
// button, radio button, check box, tab, group-box title) or list item is cut.
// The exceptions stand in a table, each with its reason.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "app/Unit_Sousa.h"
#include "app/Unit_Ver.h"
#include "balance/Unit_Chokka.h"
#include "balance/Unit_Fes.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_InputCheck.h"
#include "nvalue/Unit_Nchi.h"
#include "plan/Unit_Fuse.h"
#include "plan/Unit_Shitsu.h"
#include "print/Unit_Prn.h"
#include "walls/Unit_Wall.h"

namespace {

enum class Fault { Outside, Overlap, ListScrolls, ItemCut, CaptionCut };

const char* FaultName(Fault f) {
  switch (f) {
    case Fault::Outside: return "outside its parent";
    case Fault::Overlap: return "overlaps";
    case Fault::ListScrolls: return "list needs a scroll bar";
    case Fault::ItemCut: return "list item cut";
    case Fault::CaptionCut: return "caption cut";
  }
  return "";
}

// A control as a reader finds it: its name, or its class and caption.
std::string Describe(const QWidget* w) {
  if (!w->objectName().isEmpty()) return w->objectName().toStdString();
  QString text;
  if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
  else if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
  else if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
  const QString name = QString::fromLatin1(w->metaObject()->className());
  if (!text.isEmpty()) return (name + QStringLiteral(" \"") + text.simplified() + QStringLiteral("\"")).toStdString();
  return (name + QStringLiteral("@%1,%2").arg(w->x()).arg(w->y())).toStdString();
}

struct Finding {
  std::string window, control;
  Fault fault;
  std::string detail;
  std::string other;  // the sibling an overlapping control overlaps
};

// The widgets a form is built of, as its designer placed them: descends into
// containers and the shown page of a tab widget, never into the parts a Qt
// control is made of (a list's scroll bars, a combo box's edit), nor into the
// contents of a scroll area (a plan larger than its box scrolls by design).
bool IsComposite(const QWidget* w) {
  return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w) ||
         qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QLabel*>(w) || qobject_cast<const QMenuBar*>(w);
}

std::vector<QWidget*> Controls(QWidget* parent) {
  std::vector<QWidget*> out;
  for (QObject* o : parent->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || w->isHidden()) continue;
    out.push_back(w);
  }
  return out;
}

class LayoutChecker {
 public:
  explicit LayoutChecker(std::string window) : window_(std::move(window)) {}
  std::vector<Finding> findings;
  std::set<std::string> seen;  // every control checked

  void CheckTree(QWidget* parent) {
    const std::vector<QWidget*> children = Controls(parent);
    for (QWidget* w : children) {
      if (!parent->rect().contains(w->geometry()))
        Add(w, Fault::Outside, Rect(w->geometry()) + " in " + Rect(parent->rect()));
      seen.insert(Describe(w));
      CheckControl(w);
      if (auto* tabs = qobject_cast<QTabWidget*>(w))
        CheckTabs(tabs);
      else if (!IsComposite(w))
        CheckTree(w);
    }
    for (std::size_t i = 0; i < children.size(); ++i)
      for (std::size_t j = i + 1; j < children.size(); ++j)
        if (children[i]->geometry().intersects(children[j]->geometry()))
          Add(children[i], Fault::Overlap,
              Rect(children[i]->geometry()) + " and " + Rect(children[j]->geometry()), Describe(children[j]));
  }

 private:
  static std::string Rect(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
  }

  void Add(const QWidget* w, Fault f, std::string detail, std::string other = {}) {
    findings.push_back({window_, Describe(w), f, std::move(detail), std::move(other)});
  }

  // Each page of a tab widget in turn, as shown; the handlers of a page change
  // do not run, and the page shown before comes back.
  void CheckTabs(QTabWidget* tabs) {
    CheckTabBar(tabs->tabBar());
    const int shown = tabs->currentIndex();
    const QSignalBlocker block(tabs);
    for (int i = 0; i < tabs->count(); ++i) {
      if (!tabs->isTabVisible(i)) continue;
      tabs->setCurrentIndex(i);
      // Showing the page may post layout requests of the controls on it; the
      // event loop handles them before the page is ever painted, so what is
      // measured is what the user sees. (They do not lay out a tab bar's
      // tabs: the bar does that itself when it comes into view.)
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      QWidget* page = tabs->widget(i);
      if (page->layout()) page->layout()->activate();
      CheckTree(page);
    }
    tabs->setCurrentIndex(shown);
  }

  void CheckTabBar(QTabBar* bar) {
    const QFontMetrics fm(bar->font());
    for (int i = 0; i < bar->count(); ++i) {
      if (!bar->isTabVisible(i)) continue;
      const QRect r = bar->tabRect(i);
      const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
      const int need = fm.horizontalAdvance(bar->tabText(i)) + space;
      if (r.width() < need || r.right() >= bar->width())
        findings.push_back({window_, Describe(bar->parentWidget()) + " tab \"" + bar->tabText(i).toStdString() + "\"",
                            Fault::CaptionCut, Rect(r) + " needs " + std::to_string(need), {}});
    }
  }

  // Whether a one-line text placed in `box` with `align` stays inside `clip`:
  // its ink, from the first glyph's left bearing to the last one's right
  // bearing and as high as the glyphs reach, with a pixel of anti-aliasing
  // either way.
  static bool Fits(const QFontMetrics& fm, const QString& text, const QRect& box, const QRect& clip,
                   Qt::Alignment align, std::string& why) {
    if (text.isEmpty()) return true;
    const int advance = fm.horizontalAdvance(text);
    const QRect placed = QStyle::alignedRect(Qt::LeftToRight, align, QSize(advance, fm.height()), box);
    const QRect glyphs = fm.tightBoundingRect(text);
    const QRect ink(QPoint(placed.left() + fm.leftBearing(text.front()), placed.top() + fm.ascent() + glyphs.top()),
                    QPoint(placed.left() + advance - fm.rightBearing(text.back()) - 1,
                           placed.top() + fm.ascent() + glyphs.bottom()));
    if (clip.adjusted(-1, -1, 1, 1).contains(ink)) return true;
    why = "\"" + text.toStdString() + "\" at " + std::to_string(fm.height()) + " px: ink " + Rect(ink) + " in " +
          Rect(clip);
    return false;
  }

  // Pixels of a grab that stand out from its most common colour (the
  // background): the strokes of the text, without their faint anti-aliasing.
  static int InkPixels(const QImage& grabbed, const QRect& area) {
    const QImage image = grabbed.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> histogram;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) ++histogram[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (const auto& [colour, n] : histogram)
      if (n > most) most = n, background = colour;
    int ink = 0;
    for (const auto& [colour, n] : histogram) {
      const int d = std::max({std::abs(qRed(colour) - qRed(background)), std::abs(qGreen(colour) - qGreen(background)),
                              std::abs(qBlue(colour) - qBlue(background))});
      if (d > 96) ink += n;
    }
    return ink;
  }

  // A label's text as the label itself draws it: grabbed as it stands and
  // grabbed again with room to spare (taller, and wider unless it wraps, so
  // the lines stay as they are); what the second shows more was cut.
  static bool LabelWhole(QLabel* l, std::string& why) {
    const QSize size = l->size();
    const int shown = InkPixels(l->grab().toImage(), l->contentsRect());
    l->resize(size + (l->wordWrap() ? QSize(0, 200) : QSize(200, 200)));
    const int whole = InkPixels(l->grab().toImage(), l->contentsRect());
    l->resize(size);
    return Whole(l->text(), shown, whole, size, why);
  }

  static bool Whole(const QString& text, int shown, int whole, QSize size, std::string& why) {
    if (whole <= shown + 2 + whole / 100) return true;
    why = "\"" + text.toStdString() + "\" shows " + std::to_string(shown) + " of " + std::to_string(whole) +
          " ink pixels in " + Rect(QRect(QPoint(), size));
    return false;
  }

  // Pixels where a button with its caption differs from itself without one:
  // the strokes of the caption, apart from the bevel's shading under them.
  static int CaptionInk(QPushButton* b) {
    const QImage with = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString text = b->text();
    b->setText(QString());
    const QImage without = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    b->setText(text);
    int ink = 0;
    for (int y = 0; y < with.height(); ++y)
      for (int x = 0; x < with.width(); ++x) {
        const QRgb p = with.pixel(x, y), q = without.pixel(x, y);
        const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        if (d > 96) ++ink;
      }
    return ink;
  }

  // A button that breaks its caption into lines (it says so in "wordWrap", as
  // a label does), judged as a wrapping label is: by what it draws as it
  // stands against what it draws with room to spare below.
  static bool WrappedButtonWhole(QPushButton* b, std::string& why) {
    const QSize size = b->size();
    const int shown = CaptionInk(b);
    b->resize(size + QSize(0, 200));
    const int whole = CaptionInk(b);
    b->resize(size);
    return Whole(b->text(), shown, whole, size, why);
  }

  static QRect ButtonContents(QPushButton* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
  }

  void CheckControl(QWidget* w) {
    std::string why;
    const QFontMetrics fm(w->font());
    if (auto* l = qobject_cast<QLabel*>(w)) {
      if (!LabelWhole(l, why)) Add(w, Fault::CaptionCut, why);
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
      if (b->property("wordWrap").toBool()) {
        if (!WrappedButtonWhole(b, why)) Add(w, Fault::CaptionCut, why);
      } else if (!Fits(fm, b->text().remove(QLatin1Char('&')), ButtonContents(b), b->rect(), Qt::AlignCenter, why)) {
        Add(w, Fault::CaptionCut, why);
      }
    } else if (auto* t = qobject_cast<QToolButton*>(w)) {
      // A tool column's button: its caption centred inside the bevel.
      const int bevel = t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t);
      const QRect box = t->rect().adjusted(bevel, bevel, -bevel, -bevel);
      if (!Fits(fm, t->text().remove(QLatin1Char('&')), box, box, Qt::AlignCenter, why)) Add(w, Fault::CaptionCut, why);
    } else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
      auto* b = static_cast<QAbstractButton*>(w);
      QStyleOptionButton opt;
      opt.initFrom(b);
      opt.text = b->text();
      const bool radio = qobject_cast<QRadioButton*>(w);
      const QRect box = b->style()->subElementRect(
          radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
      if (!Fits(fm, b->text().remove(QLatin1Char('&')), box, b->rect(), Qt::AlignLeft | Qt::AlignVCenter, why))
        Add(w, Fault::CaptionCut, why);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      QStyleOptionGroupBox opt;
      opt.initFrom(g);
      opt.text = g->title();
      opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
      const int need = fm.horizontalAdvance(g->title());
      if (!g->title().isEmpty() && (label.width() < need || !g->rect().contains(label)))
        Add(w, Fault::CaptionCut, "title " + Rect(label) + " needs " + std::to_string(need));
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
      const int frame = 2 * list->frameWidth();
      int height = 0, width = 0;
      for (int i = 0; i < list->count(); ++i) {
        height += list->sizeHintForRow(i);
        width = std::max(width, list->sizeHintForColumn(0));
      }
      if (height > list->height() - frame || width > list->width() - frame)
        Add(w, Fault::ListScrolls,
            std::to_string(list->count()) + " items need " + std::to_string(width) + "x" + std::to_string(height) +
                " in " + Rect(list->rect()));
      // Each item whole in its row.
      for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        const QRect row(0, 0, list->viewport()->width(), list->sizeHintForRow(i));
        if (!Fits(QFontMetrics(item->font()), item->text(), row, row, Qt::AlignLeft | Qt::AlignVCenter, why)) {
          Add(w, Fault::ItemCut, why);
          break;
        }
      }
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      if (combo->count() > combo->maxVisibleItems())
        Add(w, Fault::ListScrolls,
            std::to_string(combo->count()) + " items, " + std::to_string(combo->maxVisibleItems()) + " shown");
    }
  }

  std::string window_;
};

// The windows at their design client areas (the frame's client area restored;
// the help windows size themselves when shown).
struct Window {
  const char* name;
  QWidget* (*form)();
  QSize design;
};

template <class T>
QWidget* W(T* p) { return p; }

const Window kWindows[] = {
    {"TForm_Main", [] { return W(Form_Main); }, {}},
    {"TForm_InputCheck", [] { return W(Form_InputCheck); }, {554, 276}},
    {"TForm_Calc", [] { return W(Form_Calc); }, {1284, 684}},
    {"TForm_Nchi", [] { return W(Form_Nchi); }, {1284, 687}},
    {"TForm_Ver", [] { return W(Form_Ver); }, {}},
    {"TForm_Sousa", [] { return W(Form_Sousa); }, {}},
    {"TForm_Shitsu", [] { return W(Form_Shitsu); }, {334, 212}},
    {"TForm_Prn", [] { return W(Form_Prn); }, {514, 363}},
    {"TForm_Fes", [] { return W(Form_Fes); }, {1284, 717}},
    {"TForm_Chokka", [] { return W(Form_Chokka); }, {1284, 689}},
    {"TForm_Wall", [] { return W(Form_Wall); }, {1276, 682}},
    {"TForm_Fuse", [] { return W(Form_Fuse); }, {1284, 711}},
    {"TForm_Ippan", [] { return W(Form_Ippan); }, {1422, 648}},
};

// Where the windows' design places controls so, or where a fault waits for the
// corrections that rework those windows. A finding is excused by the entry of
// its window, control, fault and (for an overlap) sibling, nullptr for any; an
// entry that excuses nothing while its control was checked is stale.
struct Exception {
  const char* window;
  const char* control;
  Fault fault;
  const char* other;
  const char* reason;
};


// The general items' edits stand on rows 19 to 22 px apart and are 23 px high.
constexpr const char* kSharedBorder = "edit rows closer than the edits are high: neighbours share a border";

// The calculation tables' captions of 15 px stand 15 or 16 px above the grid or caption under them; a line of
// the face is 17 px high with its ink in the top 15, so the boxes share a pixel row or two, the texts nothing.
constexpr const char* kCaptionRows = "15 px captions on rows 15 or 16 px apart: their boxes touch, their ink does not";

// The calculation tables' heading buttons sit on the edges of the grids they head.
constexpr const char* kTotalsColumns = "column headings at y = 59, 21 px high, on the totals grid's top edge at y = 78";
constexpr const char* kTotalsRows = "row headings at x = 666, 70 px wide, on the totals grid's left edge at x = 734";
constexpr const char* kQuakeRows = "X方向 and Y方向 at x = 589, 77 px wide, on the earthquake grid's left edge at x = 664";
constexpr const char* kWindRows = "X方向 and Y方向 at x = 589, 77 px wide, on the wind grid's left edge at x = 665";
constexpr const char* kShareColumns = "column headings at y = 456, 20 px high, on the share grid's top edge at y = 475";
constexpr const char* kShareRows = "row headings at x = 666, 70 px wide, on the share grid's left edge at x = 734";

const Exception kExceptions[] = {
    // --- General items
    {"TForm_Ippan", "Edit1", Fault::Overlap, "Edit2", kSharedBorder},
    {"TForm_Ippan", "Edit2", Fault::Overlap, "Edit3", kSharedBorder},
    {"TForm_Ippan", "Edit3", Fault::Overlap, "Edit4", kSharedBorder},
    {"TForm_Ippan", "Edit5", Fault::Overlap, "Edit6", kSharedBorder},
    {"TForm_Ippan", "Edit7", Fault::Overlap, "Edit8", kSharedBorder},
    {"TForm_Ippan", "Edit9", Fault::Overlap, "Edit10", kSharedBorder},
    {"TForm_Ippan", "Edit13", Fault::Overlap, "Edit14", kSharedBorder},
    {"TForm_Ippan", "Edit15", Fault::Overlap, "Edit16", kSharedBorder},
    {"TForm_Ippan", "Edit18", Fault::Overlap, "Edit19", kSharedBorder},
    {"TForm_Ippan", "Edit18", Fault::Overlap, "QLabel \"１階階高\"",
     "Edit19 stands at x = 694, a pixel right of Edit18, so its caption box reaches under Edit18"},
    {"TForm_Ippan", "QLabel \"建物名（計画名）\"", Fault::Overlap, "QLabel \"建設地（地番）\"",
     "captions 21 px high on rows 20 px apart"},
    {"TForm_Ippan", "ListBox3", Fault::ListScrolls, nullptr, "274 x 35 px: two of its five items at a time"},
    {"TForm_Ippan", "ListBox4", Fault::ListScrolls, nullptr, "a one-line list: one item at a time"},
    {"TForm_Ippan", "ListBox5", Fault::ListScrolls, nullptr, "a one-line list: one item at a time"},
    {"TForm_Ippan", "ListBox6", Fault::ListScrolls, nullptr, "a one-line list: one item at a time"},
    // --- Key plan: the tool column's rows share a pixel.
    {"TForm_Fuse", "SpeedButton100", Fault::Overlap, "SpeedButton33",
     "zoom buttons at y = 31, 25 px high, over the underlay buttons at y = 55"},
    {"TForm_Fuse", "SpeedButton200", Fault::Overlap, "SpeedButton34",
     "zoom buttons at y = 31, 25 px high, over the underlay buttons at y = 55"},
    {"TForm_Fuse", "SpeedButton4", Fault::Overlap, "Label2", "柱 at y = 90, 22 px high, over 径 at y = 111"},
    {"TForm_Fuse", "SpeedButton4", Fault::Overlap, "ListBox4",
     "柱 at y = 90, 22 px high, over the size list at y = 110"},
    // --- Calculation tables, 壁量判定
    {"TForm_Calc", "StringGrid7", Fault::Overlap, "StringGrid8",
     "the building summary's halves share a border: the captions' grid (x = 60, 124 px wide) over the values' at x = 183"},
    {"TForm_Calc", "QLabel \"mm\"", Fault::Overlap, "QLabel \"mm\"", kCaptionRows},
    {"TForm_Calc", "QLabel \"小屋裏面積\"", Fault::Overlap, "StringGrid1", kCaptionRows},
    {"TForm_Calc", "QLabel \"算定用床面積\"", Fault::Overlap, "StringGrid2", kCaptionRows},
    {"TForm_Calc", "QLabel \"壁量判定（地震）\"", Fault::Overlap, "StringGrid3", kCaptionRows},
    {"TForm_Calc", "StringGrid5", Fault::Overlap, "QPushButton \"耐力壁\"", kTotalsColumns},
    {"TForm_Calc", "StringGrid5", Fault::Overlap, "QPushButton \"準耐力壁等\"", kTotalsColumns},
    {"TForm_Calc", "StringGrid5", Fault::Overlap, "QPushButton \"壁量 計\"", kTotalsColumns},
    {"TForm_Calc", "StringGrid5", Fault::Overlap, "QPushButton \"2F\"", kTotalsRows},
    {"TForm_Calc", "StringGrid5", Fault::Overlap, "QPushButton \"1F\"", kTotalsRows},
    {"TForm_Calc", "StringGrid3", Fault::Overlap, "QPushButton \"X方向\"", kQuakeRows},
    {"TForm_Calc", "StringGrid3", Fault::Overlap, "QPushButton \"Y方向\"", kQuakeRows},
    {"TForm_Calc", "StringGrid4", Fault::Overlap, "QPushButton \"X方向\"", kWindRows},
    {"TForm_Calc", "StringGrid4", Fault::Overlap, "QPushButton \"Y方向\"", kWindRows},
    {"TForm_Calc", "StringGrid9", Fault::Overlap, "QPushButton \"必要壁量\"", kShareColumns},
    {"TForm_Calc", "StringGrid9", Fault::Overlap, "QPushButton \"準耐壁量\"", kShareColumns},
    {"TForm_Calc", "StringGrid9", Fault::Overlap, "QPushButton \"準 / 必\"", kShareColumns},
    {"TForm_Calc", "StringGrid9", Fault::Overlap, "QPushButton \"判 定\"", kShareColumns},
    {"TForm_Calc", "StringGrid9", Fault::Overlap, "QPushButton \"２F\"", kShareRows},
    {"TForm_Calc", "StringGrid9", Fault::Overlap, "QPushButton \"１F\"", kShareRows},
    // --- Bearing-wall window
    {"TForm_Wall", "QLabel \"■ 耐力壁仕様と倍率\"", Fault::Overlap, "QLabel \"準\"",
     "the white-backed 準 stands in the gap of the quasi-wall heading"},
    {"TForm_Wall", "QLabel \"片面(1)\"", Fault::Overlap, nullptr,
     "the face labels (x = 61, 60 px wide) and the lists and edits beside them (x = 120) share a column"},
    {"TForm_Wall", "QLabel \"片面(2)\"", Fault::Overlap, nullptr,
     "the face labels (x = 61, 60 px wide) and the lists and edits beside them (x = 120) share a column"},
    {"TForm_Wall", "QLabel \"面材高さ計 (m)\"", Fault::Overlap, "QLabel \"横架材間H (m)\"",
     "column headings 100 px wide over columns 90 px apart"},
};

#undef CORRECTIONS

// Sets a window to its design client area for the check and back afterwards;
// sizes are all that changes (no activation, no window state).
class DesignSize {
 public:
  DesignSize(QWidget* form, QSize design) : form_(form), old_(form->size()) {
    if (!design.isEmpty()) form_->resize(design);
  }
  ~DesignSize() { form_->resize(old_); }

 private:
  QWidget* form_;
  QSize old_;
};

TEST(Layout, EveryWindowInTheInstalledFonts) {
  EnsureApplicationWindows();
  QApplication::processEvents();
  std::vector<Finding> findings;
  std::set<std::string> seen;
  for (const Window& win : kWindows) {
    QWidget* form = win.form();
    ASSERT_NE(form, nullptr) << win.name;
    EXPECT_EQ(QFontInfo(form->font()).family(), QStringLiteral("IPAPGothic")) << win.name;
    const DesignSize sized(form, win.design);
    LayoutChecker check(win.name);
    check.CheckTree(form);
    findings.insert(findings.end(), check.findings.begin(), check.findings.end());
    for (const std::string& c : check.seen) seen.insert(std::string(win.name) + "|" + c);
  }
  std::vector<bool> used(std::size(kExceptions), false);
  for (const Finding& f : findings) {
    bool excused = false;
    for (std::size_t i = 0; i < std::size(kExceptions); ++i) {
      const Exception& e = kExceptions[i];
      if (f.window == e.window && f.control == e.control && f.fault == e.fault && (!e.other || f.other == e.other))
        excused = used[i] = true;
    }
    if (!excused)
      ADD_FAILURE() << f.window << " | " << f.control << " | " << FaultName(f.fault) << " " << f.other << " | "
                    << f.detail;
  }
  for (std::size_t i = 0; i < std::size(kExceptions); ++i) {
    const Exception& e = kExceptions[i];
    // An entry whose control was not laid out in this run (a page of the other storey count) proves nothing.
    if (!used[i] && seen.count(std::string(e.window) + "|" + e.control))
      ADD_FAILURE() << "stale exception: " << e.window << " | " << e.control << " | " << FaultName(e.fault) << " "
                    << (e.other ? e.other : "");
  }
}

}  // namespace
