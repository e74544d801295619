// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QString>


class PageSurface;
class PaperDocument;

namespace TextPageHead {

// Draws the head of a printed text page, in black: the two rules, the name, the report's
// symbol in its circle and the page number, each in the place the report page's own head
// has it, moved by `offset` (twips) as the sheet's form pages are.
void Draw(PageSurface& page, const QString& name, const QString& number, const QPointF& offset = QPointF());
// The same on the document's current page, fitted to the paper as a form page with no more
// than its head would be, so that it stands where the form pages' heads stand. False when
// the device refuses the page.
bool Draw(PaperDocument& paper, const QString& name, const QString& number,
          const QPointF& offset = QPointF());

}  // namespace TextPageHead
