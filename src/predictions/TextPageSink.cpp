// SPDX-License-Identifier: GPL-3.0-or-later
#include "predictions/TextPageSink.h"

#include "engine/Functions.h"

namespace TextPage {

// Adds each piece's line ends to its text and passes both to the sink in one call, so the spacing
// carries the same style as the words.
void PutTitle(TextPageSink& sink, const QString& title) {
  sink.Write(TextStyle::Title, Functions::NewLines(1) + title + Functions::NewLines(2));
}

void PutHead(TextPageSink& sink, const QString& text) { sink.Write(TextStyle::Heading, text + Functions::NewLines(1)); }

void PutText(TextPageSink& sink, const QString& text) { sink.Write(TextStyle::Body, text + Functions::NewLines(2)); }

}  // namespace TextPage
