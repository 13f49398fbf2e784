#pragma once

// A walk over a window as a person sees it: every text it shows (captions, labels, buttons,
// group titles, list items, menus, tool tips, the form tables' labels) and, for each, whether
// the widget gives it room.

#include <QString>
#include <QWidget>
#include <vector>

namespace halvo::test {

struct ShownText {
  QString where;  // object path, for the failure message
  QString text;
};

// The texts of the visible widgets of window (itself included) and of its menus.
std::vector<ShownText> TextsOf(QWidget* window);

struct Cramped {
  QString key;      // the widgets and the kind of trouble, without the text
  QString message;  // with the text and the pixels
};

// Texts wider than the room their widget gives them, measured with the font's bounding
// rectangle, and form labels that run into another control or label.
std::vector<Cramped> CrampedTexts(QWidget* window);

}  // namespace halvo::test
