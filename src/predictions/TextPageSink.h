// SPDX-License-Identifier: GPL-3.0-or-later
// The text pages write their reports as a run of styled pieces: the page takes each piece
// into its rich-text control in the piece's style, and tests record them. The writers never
// see a window.
#pragma once

#include <QString>

enum class TextStyle { Title, Heading, Body };

class TextPageSink {
 public:
  virtual ~TextPageSink() = default;
  // Appends the text in the style; the pieces join in call order.
  virtual void Write(TextStyle style, const QString& text) = 0;
};

// The three steps every text page is written with.
namespace TextPage {

// The page's opening: an empty line, the title, then an empty line before what follows.
void PutTitle(TextPageSink& sink, const QString& title);
// A heading and one line end.
void PutHead(TextPageSink& sink, const QString& text);
// A body text and two line ends, so an empty line follows it; an empty text keeps them.
void PutText(TextPageSink& sink, const QString& text);

}  // namespace TextPage
