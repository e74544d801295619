// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/config/YourDetails.h"

#include "engine/config/clsIni.h"

namespace YourDetails {

QString SampleName() { return QStringLiteral("Tessaly"); }
QString SampleAddress() { return QStringLiteral("14 Lotus Lane, Jayanagar, Bengaluru 560041"); }

QString Name() { return AppIni().GetIniString(QStringLiteral("DispName"), SampleName()); }
QString Address() { return AppIni().GetIniString(QStringLiteral("DispAdd"), SampleAddress()); }

void Save(const QString& name, const QString& address) {
  const clsIni ini = AppIni();
  ini.WriteIniString(QStringLiteral("DispName"), name);
  ini.WriteIniString(QStringLiteral("DispAdd"), address);
}

}  // namespace YourDetails
