/*
 * Routes each prompt to the installed handler, or to a modal box when none is set; one
 * function-local static holds the handler for both functions.
 */
#include "MsgBox.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace {
MsgBoxHandler& Handler() {
    static MsgBoxHandler handler;
    return handler;
}
} // namespace

void MsgBox(const QString& prompt, MsgBoxIcon icon) {
    if (Handler()) {
        Handler()(prompt, icon);
        return;
    }
    QMessageBox box(icon == MsgBoxIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QGuiApplication::applicationDisplayName(), prompt, QMessageBox::Ok);
    box.exec();
}

void SetMsgBoxHandler(MsgBoxHandler handler) {
    Handler() = std::move(handler);
}
