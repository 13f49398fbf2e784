#pragma once

// A fixed text of the system, kept as its English source and read out in the language shown
// wherever a QString is wanted: constants that message boxes, tests and several windows name
// stay one object, and a switch of language reaches them without a restart.
//
//   static constexpr ShownText kDone{"Context", QT_TRANSLATE_NOOP("Context", "Done.")};

#include <QCoreApplication>
#include <QString>

namespace halvo {

struct ShownText {
  const char* context;
  const char* source;

  operator QString() const {  // NOLINT(google-explicit-constructor): used as a QString
    return QCoreApplication::translate(context, source);
  }
  QString English() const { return QString::fromUtf8(source); }
};

}  // namespace halvo
