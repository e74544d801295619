// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ProgramVersion.h"

int ProgramVersion::Major() { return VANTREL_VERSION_MAJOR; }
int ProgramVersion::Minor() { return VANTREL_VERSION_MINOR; }
int ProgramVersion::Revision() { return VANTREL_VERSION_PATCH; }

QString ProgramVersion::Text() { return Text(Major(), Minor(), Revision()); }

QString ProgramVersion::Text(int major, int minor, int revision) {
  return QString::number(major) + u'.' + QString::number(minor) + QString::number(revision);
}
