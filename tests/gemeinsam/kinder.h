// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's control found by its object name, as the accessibility tree and
// a user find it: the windows keep their controls private.
#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

// Throws (gtest reports it as the test's failure) when there is no such control.
template <typename T>
T* Kind(const QObject& fenster, const char* name) {
  T* kind = fenster.findChild<T*>(QString::fromUtf8(name));
  if (!kind) {
    throw std::logic_error(std::string("Kein Bedienelement „") + name + "“ der Art gesucht in " +
                           fenster.objectName().toStdString());
  }
  return kind;
}
