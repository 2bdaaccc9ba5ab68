#pragma once
// A program's first start, as a test drives it: the parameters window that
// asks for the language, and the language Qt's own dialogs speak.

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace first_start {

// The caption Qt gives a Cancel button now.
inline QString qtCancel()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

// Clicks the language at `row` of the shown list `languages`, as the
// operator chooses one.
inline void clickLanguage(QListWidget& languages, int row)
{
    QListWidgetItem* item = languages.item(row);
    ASSERT_NE(item, nullptr) << "no language at row " << row;
    languages.scrollToItem(item);
    QTest::mouseClick(languages.viewport(), Qt::LeftButton, {}, languages.visualItemRect(item).center());
    ASSERT_EQ(languages.currentRow(), row);
}

// The operator's answer to the first start's question: the parameters
// window `className` asks in French, the first language, Qt's own buttons
// too, with French selected; English is chosen.
inline std::function<void(QDialog&)> chooseEnglishAskedInFrench(const char* className)
{
    return [className](QDialog& window) {
        EXPECT_STREQ(window.metaObject()->className(), className);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Paramêtres"));
        EXPECT_EQ(qtCancel(), QStringLiteral("Annuler"));
        auto* languages = window.findChild<QListWidget*>(QStringLiteral("List1"));
        ASSERT_NE(languages, nullptr);
        EXPECT_EQ(languages->currentRow(), 0);
        languages->setCurrentRow(1);
        window.accept();
    };
}

}  // namespace first_start
