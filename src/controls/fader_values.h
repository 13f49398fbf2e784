#pragma once

#include <QString>

#include "params/fader_scale.h"

namespace halvo {

// The fader's encodings live in params/fader_scale.h (plain C++, shared with the command line);
// this adds the Qt texts.

// The text the fader prints for a position; the decimal separator is the caller's locale.
QString FaderValueText(int valueType, int position, QChar decimalPoint = u'.');

// The decimal separator of the user's locale, '.' when the locale's is not a single Latin-1
// character (the value tables take a single byte).
QChar LocaleDecimalPoint();
char LocaleDecimalByte();

}  // namespace halvo
