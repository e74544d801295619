// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include "controls/Kundali.h"

// Records every emission of one of the chart's signals with its arguments.
class SignalLog : public QList<QVariantList> {
 public:
  SignalLog(Kundali* k, void (Kundali::*signal)()) {
    QObject::connect(k, signal, k, [this] { append(QVariantList{}); });
  }
  SignalLog(Kundali* k, void (Kundali::*signal)(qint16)) {
    QObject::connect(k, signal, k, [this](qint16 a) { append(QVariantList{QVariant::fromValue(a)}); });
  }
  SignalLog(Kundali* k, void (Kundali::*signal)(qint16, qint16)) {
    QObject::connect(k, signal, k, [this](qint16 a, qint16 b) {
      append(QVariantList{QVariant::fromValue(a), QVariant::fromValue(b)});
    });
  }
  SignalLog(Kundali* k, void (Kundali::*signal)(qint16, qint16, float, float)) {
    QObject::connect(k, signal, k, [this](qint16 a, qint16 b, float x, float y) {
      append(QVariantList{QVariant::fromValue(a), QVariant::fromValue(b), x, y});
    });
  }
  SignalLog(Kundali* k, void (Kundali::*signal)(const QString&)) {
    QObject::connect(k, signal, k, [this](const QString& s) { append(QVariantList{s}); });
  }
};
