#pragma once

// The two kinds of locale the number texts meet: a point and a comma as decimal separator.
// Tests of locale-dependent text run as a table over both; the separator is written out here
// rather than asked of QLocale, so a wrong locale lookup in the product shows.

#include <QLocale>
#include <QString>
#include <ostream>

namespace halvo::test {

struct LocaleCase {
  const char* name;
  QLocale::Language language;
  QLocale::Territory territory;
  QChar point;

  QLocale Locale() const { return QLocale(language, territory); }
  // A text written with '.' as it reads under this locale.
  QString Text(const char* withPoint) const {
    return QString::fromUtf8(withPoint).replace(QLatin1Char('.'), point);
  }
};

inline void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

inline constexpr LocaleCase kPointLocale{"en_US", QLocale::English, QLocale::UnitedStates, u'.'};
inline constexpr LocaleCase kCommaLocale{"de_DE", QLocale::German, QLocale::Germany, u','};
inline constexpr LocaleCase kLocales[] = {kPointLocale, kCommaLocale};

// The default QLocale for the scope's lifetime; the suite's own comes back afterwards.
class ScopedLocale {
 public:
  explicit ScopedLocale(const LocaleCase& c) { QLocale::setDefault(c.Locale()); }
  ~ScopedLocale() { QLocale::setDefault(saved_); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  QLocale saved_;
};

}  // namespace halvo::test
