#include "app/Unit_Startup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTranslator>

#include "ui/Unit_FormSupport.h"

namespace {

// Texts of Qt's standard dialogs that Qt's Japanese catalogue lacks: the
// file dialogs' type column names a folder, a link and a drive with these.
class TMissingQtTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    if (qstrcmp(context, "QAbstractFileIconProvider") != 0 || !sourceText) return {};
    if (qstrcmp(sourceText, "Folder") == 0) return QStringLiteral("フォルダー");
    if (qstrcmp(sourceText, "Shortcut") == 0) return QStringLiteral("ショートカット");
    if (qstrcmp(sourceText, "Drive") == 0) return QStringLiteral("ドライブ");
    return {};
  }
};

}  // namespace

bool InstallQtJapaneseTranslations(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  bool loaded = translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (loaded)
    loaded = QCoreApplication::installTranslator(translator);
  else
    delete translator;
  // Installed after Qt's, so it is asked first for the texts it holds.
  QCoreApplication::installTranslator(new TMissingQtTexts(&app));
  return loaded;
}

void SetJapaneseLocale() { QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan)); }

namespace {

// The icon drawn on a 64-unit square: a navy tile, a white house, and in its
// wall a red cross brace.
QPixmap IconPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 64.0, size / 64.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 128));
  painter.drawRoundedRect(QRectF(1, 1, 62, 62), 10, 10);

  QPainterPath house;
  house.moveTo(32, 9);
  house.lineTo(56, 29);
  house.lineTo(50, 29);
  house.lineTo(50, 55);
  house.lineTo(14, 55);
  house.lineTo(14, 29);
  house.lineTo(8, 29);
  house.closeSubpath();
  painter.setBrush(Qt::white);
  painter.drawPath(house);

  painter.setPen(QPen(QColor(255, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(20, 34), QPointF(44, 51));
  painter.drawLine(QPointF(44, 34), QPointF(20, 51));
  return pixmap;
}

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(IconPixmap(size));
  return icon;
}

void StartApplication(QApplication& app) {
  InitApplication(app);
  SetJapaneseLocale();
  InstallQtJapaneseTranslations(app);
  QApplication::setWindowIcon(ProgramIcon());
}
