#include "plan/Unit_Shitsu.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "model/ProjectData.h"
#include "ui/Unit_FormSupport.h"

TForm_Shitsu* Form_Shitsu = nullptr;

namespace {

template <class W>
W* Place(W* w, int left, int top, int width, int height, int fontPx) {
  w->setGeometry(left, top, width, height);
  w->setFont(WindowFont(fontPx));
  return w;
}

}  // namespace

const QStringList& TForm_Shitsu::RoomNameItems() {
  static const QStringList items{
      QStringLiteral("居間"), QStringLiteral("台所"), QStringLiteral("ダイニング"), QStringLiteral("ＬＤＫ"),
      QStringLiteral("ＤＫ"), QStringLiteral("玄関"), QStringLiteral("和６"),       QStringLiteral("和８"),
      QStringLiteral("和４５"), QStringLiteral("洗面"), QStringLiteral("浴室"),     QStringLiteral("便所"),
      QStringLiteral("洋６"), QStringLiteral("洋４５"), QStringLiteral("納戸"),     QStringLiteral("階段"),
      QStringLiteral("ホール"), QStringLiteral("押入"), QStringLiteral("物入")};
  return items;
}

TForm_Shitsu::TForm_Shitsu(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form_Shitsu"));
  // A dialog frame with an empty title bar: no caption, no system menu, no close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QString());
  setModal(true);
  SetFormColour(this, clSilver);
  setFont(WindowFont(12));
  setFixedSize(334, 212);
  move(207, 168);

  Label1 = Place(new QLabel(QStringLiteral("室名入力BOX"), this), 48, 48, 90, 15, 15);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2 = Place(new QLabel(QStringLiteral("（下の▼を押すと室名のリストが現れます）"), this), 48, 72, 230, 13, 13);
  Label2->setObjectName(QStringLiteral("Label2"));
  // Labels size themselves to their caption, which the substituted font draws
  // wider; the heading's strokes also reach below a 15 px box, so it grows down.
  for (QLabel* l : {Label1, Label2}) l->resize(std::max(l->width(), l->sizeHint().width()), l->height());
  Label1->resize(Label1->width(), std::max(Label1->height(), Label1->sizeHint().height()));

  // Created in their tab order: OK, キャンセル, the room name.
  Button1 = Place(new QPushButton(QStringLiteral("OK"), this), 48, 144, 113, 25, 15);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  Button1->setAutoDefault(true);
  Button2 = Place(new QPushButton(QStringLiteral("キャンセル"), this), 168, 144, 113, 25, 13);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setAutoDefault(false);

  ComboBox1 = Place(new QComboBox(this), 48, 88, 233, 27, 19);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(true);
  // A typed name is taken as typed, never added to the list.
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->addItems(RoomNameItems());
  // The drop-down shows every room name at once.
  ComboBox1->setMaxVisibleItems(ComboBox1->count());
  ComboBox1->setCurrentIndex(-1);
  ComboBox1->setEditText(QString());
  // Japanese input goes through the input method, which the edit field accepts.
  ComboBox1->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, true);

  connect(Button1, &QPushButton::clicked, this, &TForm_Shitsu::accept);
  connect(Button2, &QPushButton::clicked, this, &TForm_Shitsu::reject);
  connect(ComboBox1, &QComboBox::editTextChanged, this, &TForm_Shitsu::ComboBox1Change);
  connect(ComboBox1, &QComboBox::activated, this, &TForm_Shitsu::ComboBox1Click);

  FormCreate();
}

void TForm_Shitsu::FormCreate() { hide(); }

void TForm_Shitsu::ComboBox1Change() { Project.CurrentRoomName = ComboBox1->currentText(); }

void TForm_Shitsu::ComboBox1Click() { Project.CurrentRoomName = ComboBox1->currentText(); }

void TForm_Shitsu::accept() {
  Project.CurrentRoomName = ComboBox1->currentText();
  QDialog::accept();
}
