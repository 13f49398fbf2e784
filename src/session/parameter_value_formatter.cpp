#include "session/parameter_value_formatter.h"

#include "session/parameter_catalogue.h"

namespace halvo {

ParameterValueFormatter::ParameterValueFormatter(const ParamModel& model)
    : LinkTextFormatter(model), model_(model) {}

QString ParameterValueFormatter::PlainValueText(int address, int value) const {
  if (!fadersRead_) {
    fadersRead_ = true;
    for (const ParameterInfo& info : ParameterCatalogue::Instance().All()) {
      if (info.field == ParameterField::Value && (info.valueType >= 0 || !info.choices.empty())) {
        faders_.try_emplace(info.address, &info);
      }
    }
  }
  const auto found = faders_.find(address);
  if (found == faders_.end()) return LinkTextFormatter::PlainValueText(address, value);
  const ParameterInfo& info = *found->second;
  ParamRecord record;
  record.Value = value;
  const QString text = QString::fromStdString(FormatParameter(info, record, model_));
  const std::string_view unit = ParameterUnit(info, record);
  // A choice is its item; plain step counts have no unit to show.
  if (text == u"OFF" || unit.empty() || unit == "steps") return text;
  if (unit == "%") return text + u'%';
  if (unit == "ratio") return text + QStringLiteral(":1");
  return text + u' ' + QLatin1StringView(unit.data(), static_cast<qsizetype>(unit.size()));
}

}  // namespace halvo
