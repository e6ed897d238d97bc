#pragma once
// The room-name dialog: the user picks a listed room name or types one and
// closes with "OK" or "キャンセル". It lives for the whole run, so the combo box
// keeps the name given last; CurrentRoomName follows every change of its text.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class TForm_Shitsu : public QDialog {
  Q_OBJECT

 public:
  explicit TForm_Shitsu(QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;

  // The room names of the list, in their order.
  static const QStringList& RoomNameItems();

 public slots:
  void FormCreate();
  void ComboBox1Change();
  void ComboBox1Click();
  // "OK" (Enter): the name shown becomes CurrentRoomName, and the dialog closes with OK.
  void accept() override;
};

extern TForm_Shitsu* Form_Shitsu;
