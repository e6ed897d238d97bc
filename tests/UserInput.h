// What a user does with the mouse and the keyboard in the real windows: shared by the widget tests.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

// Key presses that carry the characters of a text over the whole text of an edit (Japanese too); an empty text
// is one backspace over the selection.
inline void TypeOver(QLineEdit* e, const QString& text) {
  e->setFocus();
  e->selectAll();
  if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Backspace);
  for (QChar c : text) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
  ASSERT_EQ(e->text(), text) << e->objectName().toStdString();
}

// A pick from the drop-down list of a combo box, by a click on the item.
inline void PickItem(QComboBox* c, int index) {
  c->showPopup();
  QAbstractItemView* view = c->view();
  QApplication::processEvents();
  const QRect r = view->visualRect(view->model()->index(index, 0));
  ASSERT_TRUE(r.isValid());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
  QApplication::processEvents();
  ASSERT_EQ(c->currentIndex(), index);
}

// A click on a row of a list box, as the user picks it.
inline void PickRow(QListWidget* list, int row) {
  list->scrollToItem(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  ASSERT_EQ(list->currentRow(), row) << list->objectName().toStdString();
}
