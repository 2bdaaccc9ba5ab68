#pragma once
// A message box of Tableau as the operator sees it over the main window on
// a screen of 1366 x 768: the real box the message seam would show, built
// from the request a test's scripted dialogs received, drawn over the main
// window at that size and kept as a picture in the folder named by
// JUDO_WINDOW_SHOTS, when it is set. Header-only test support; one UI
// thread.

#include "platform/ui/dialog_handler.h"
#include "platform/ui/qt_dialog_handler.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace tableau_test {

// Keeps `<name>-fr.png` or `<name>-en.png` (`language` 0 or 1).
inline void keepMessagePicture(QWidget& mainWindow, const platform::MessageRequest& request, const QString& name,
                               int language)
{
    const QString folder = qEnvironmentVariable("JUDO_WINDOW_SHOTS");
    if (folder.isEmpty())
        return;
    const QSize screen(1366, 768);
    const QSize before = mainWindow.size();
    mainWindow.resize(screen);
    QApplication::processEvents();
    const std::unique_ptr<QMessageBox> box = platform::QtDialogHandler::makeMessageBox(request);
    // Shown, so that the box lays its text out as on the screen.
    box->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    QApplication::processEvents();
    QPixmap picture(screen);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, mainWindow.grab());
    const QPixmap shown = box->grab();
    EXPECT_LE(shown.width(), screen.width()) << name.toStdString();
    EXPECT_LE(shown.height(), screen.height()) << name.toStdString();
    painter.drawPixmap((screen.width() - shown.width()) / 2, (screen.height() - shown.height()) / 2, shown);
    painter.end();
    box->hide();
    QDir().mkpath(folder);
    EXPECT_TRUE(picture.save(QDir(folder).filePath(
        QStringLiteral("%1-%2.png").arg(name, language == 0 ? QStringLiteral("fr") : QStringLiteral("en")))));
    mainWindow.resize(before);
}

}  // namespace tableau_test
