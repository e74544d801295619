// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

#include "engine/planets.h"

namespace MarriagePageHead {

// The couple as the marriage pages name them: the boy's name, " & ", the girl's. The
// labels show the ampersand as it is, on screen, paper and PDF alike.
inline QString CoupleName(const std::shared_ptr<clsPlanets>& boy, const std::shared_ptr<clsPlanets>& girl) {
  const QString boyName = boy ? boy->Person().Name() : QString();
  const QString girlName = girl ? girl->Person().Name() : QString();
  return boyName + QStringLiteral(" & ") + girlName;
}

}  // namespace MarriagePageHead
