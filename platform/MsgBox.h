#pragma once

#include <QString>

#include <functional>

// The message box of the screens: the prompt, one OK button and the
// application's title (QGuiApplication::applicationDisplayName), modal until
// the user confirms it.
enum class MsgBoxIcon { None, Critical };
void MsgBox(const QString& prompt, MsgBoxIcon icon = MsgBoxIcon::None);

// In place of the modal box: the handler receives every prompt (tests, and
// runs without a user). An empty handler restores the box.
using MsgBoxHandler = std::function<void(const QString& prompt, MsgBoxIcon icon)>;
void SetMsgBoxHandler(MsgBoxHandler handler);
