#include "editor/control_value_formatter.h"

#include <algorithm>

#include "controls/fader_values.h"
#include "editor/form_table.h"
#include "params/fader_scale.h"
#include "params/store_ops.h"

namespace halvo {

ControlValueFormatter::ControlValueFormatter(const ParamModel& model) : LinkTextFormatter(model) {
  for (const char* form : {"frmEQ", "frmSet", "frmEffect", "frmRec"}) {
    const FormParseResult parsed =
        LoadFormTable(QStringLiteral(":/forms/%1.form").arg(QLatin1String(form)));
    if (!parsed.table) continue;
    for (const FormControl& row : parsed.table->controls) {
      if (row.className != u"MScrollBar" || row.tag.isEmpty() || row.hidden) continue;
      // Placeholders show nothing; the setting window's fader prints the value.
      const QVariant shown = row.Property(QStringLiteral("TVisible"));
      if (shown.isValid() && !shown.toBool()) continue;
      const QVariant valueType = row.Property(QStringLiteral("ValueType"));
      if (!valueType.isValid()) continue;
      const int address = AddressFromTag(row.tag.toStdString());
      // The first window that shows an address wins: the main window's fader before the
      // setting window's copy of it.
      if (address >= 0) valueTypes_.try_emplace(address, valueType.toInt());
    }
  }
}

int ControlValueFormatter::ValueTypeOf(int address) const {
  const auto found = valueTypes_.find(address);
  return found == valueTypes_.end() ? -1 : found->second;
}

QString ControlValueFormatter::PlainValueText(int address, int value) const {
  const int valueType = ValueTypeOf(address);
  if (valueType < 0) return LinkTextFormatter::PlainValueText(address, value);
  const int position = std::max(0, RoundHalfEven(FaderPositionFromValue(valueType, value)));
  const QString text = FaderValueText(valueType, position);
  const std::string_view unit = FaderUnit(valueType);
  // Percentages carry their sign already, and plain step counts have no unit to show.
  if (text == u"OFF" || unit == "%" || unit == "steps") return text;
  if (unit == "ratio") return text + QStringLiteral(":1");
  return text + u' ' + QLatin1StringView(unit.data(), static_cast<qsizetype>(unit.size()));
}

}  // namespace halvo
