// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

#include "engine/planets.h"
#include "pages/common/HeadNameLabel.h"

namespace MarriagePageHead {

// The couple as the marriage pages name them: the boy's name, " & ", the girl's. The
// labels show the ampersand as it is, on screen, paper and PDF alike; a head too narrow for
// both cuts each name on its own.
inline HeadNameLabel::Name CoupleName(const std::shared_ptr<clsPlanets>& boy, const std::shared_ptr<clsPlanets>& girl) {
  const QString boyName = boy ? boy->Person().Name() : QString();
  const QString girlName = girl ? girl->Person().Name() : QString();
  return HeadNameLabel::Name({boyName, girlName}, QStringLiteral(" & "));
}

}  // namespace MarriagePageHead
