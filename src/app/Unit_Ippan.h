#pragma once
// The general-items window (一般事項): the particulars of the planned building.
// Its controls are the working store of the general items; ApplyGeneralItems
// copies them into the project, and the project file reads and sets them.

#include <QWidget>
#include <optional>

#include "model/GeneralItems.h"

class QLabel;
class QLineEdit;
class QListWidget;

class TForm_Ippan : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_Ippan(QWidget* parent = nullptr);

  // 設計者名, 事務所名, 建物名（計画名）, 建設地（地番）
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
  // 法定床面積 1F, 2F; 壁量算定用床面積 1F, 2F
  QLineEdit *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr;
  // 小屋裏収納: floor area 2F, 1F; average ceiling height 2F, 1F (kept, not applied)
  QLineEdit *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr;
  // 見付面積 X 2F, X 1F, Y 2F, Y 1F; 見付面積に乗ずる数値
  QLineEdit *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr,
            *Edit17 = nullptr;
  // 2階階高, 1階階高
  QLineEdit *Edit18 = nullptr, *Edit19 = nullptr;
  // 階数, 屋根葺材, 外壁材, グリッド, せん断力係数, 太陽光発電設備
  QListWidget *ListBox1 = nullptr, *ListBox2 = nullptr, *ListBox3 = nullptr, *ListBox4 = nullptr,
              *ListBox5 = nullptr, *ListBox6 = nullptr;

  // Edit1..Edit19 by number (nullptr outside 1..19), ListBox1..ListBox6 likewise.
  QLineEdit* EditAt(int number) const;
  QListWidget* ListBoxAt(int number) const;

  // The row of a list's selected item, -1 with none selected.
  static int ItemIndex(const QListWidget* list);
  // Selects a row; -1 or a row that is no item of the list selects nothing.
  static void SetItemIndex(QListWidget* list, int row);

  // The window's texts and list choices, as the general items take them.
  GeneralItemsInput ReadInput() const;
  // Puts items into the window: each edit takes its text (a change runs its
  // check), then each list its choice.
  void ShowItems(const GeneralItemsInput& items);
  // Shows the items of an opened or a new project without running the edits'
  // checks (a load runs them, CheckLoadedGeneralItems; a new project's texts
  // are not checked); `checked` is what they saw.
  void ShowLoadedItems(const GeneralItemsInput& items, const GeneralItemsCheckedTexts& checked);
  // The texts the edits' checks last saw.
  GeneralItemsCheckedTexts CheckedTexts() const;
  // Applies the items for a check request (入力チェック, a calculation button)
  // and returns the messages of the items that are no number, for the request
  // to show.
  QStringList ApplyForRequest();

 public slots:
  void FormCreate();
  void SetGeneralItemDefaults();
  // Applies the general items whenever another child window of the frame
  // becomes active; the frame runs it before that window's activation. It
  // shows the messages of the items that are no number, except where a check
  // request applied the same items last (ApplyForRequest): that request told
  // them, and leaving then repeats nothing.
  void FormDeactivate();
  void Edit18Change();
  void Edit19Change();
  void Edit5Change();
  void Edit6Change();
  // The window's texts and choices as the project's general items now
  // (NoteGeneralItems): a difference from those noted last is an edit.
  void NoteItems();

 private:
  void BuildControls();
  // The texts the change checks last saw, so that a text with letters is
  // reported when it turns bad and not again at every further keystroke.
  QString checkedText18_, checkedText19_, checkedText5_, checkedText6_;
  // The items the last check request applied and told of, until the window
  // is next left or shows another project's items.
  std::optional<GeneralItemsInput> toldByRequest_;
};

extern TForm_Ippan* Form_Ippan;

// Copies the general-items window into the project (Project) for a check
// request and returns a message for every item whose text is no number, for
// the request to show. Never fails outward.
QStringList ApplyGeneralItems();
