#include "legend_table.h"

namespace halvo::skingen {

namespace {

// The installer's terms of translations/glossary.md, so a key reads as the menus and reports
// around it do.
constexpr LegendText kLegends[] = {
    // page tabs and the recording window's button
    {"MUSIC", "音乐", "音樂"},
    {"MIC 1", "话筒1", "麥克風1"},
    {"MIC 2", "话筒2", "麥克風2"},
    {"EFFECT", "效果", "效果"},
    {"MAIN", "主输出", "主輸出"},
    {"AUX", "辅助输出", "輔助輸出"},
    {"CENTRE", "中置", "中置"},
    {"SUB", "超低音", "超低音"},
    {"REC", "录音", "錄音"},
    // keys
    {"RESET", "复位", "復位"},
    {"REDO", "重做", "重做"},
    {"UNDO", "撤销", "復原"},
    {"LOAD", "调用", "調用"},
    {"SAVE", "保存", "儲存"},
    {"SCENE COPY", "场景复制", "場景複製"},
    {"ADVANCED", "高级", "高級"},
    {"BYPASS", "直通", "直通"},
    {"SING", "唱歌", "唱歌"},
    {"DISCO", "迪高", "迪高"},
    {"MANUAL", "手动", "手動"},
    {"AUTO", "自动", "自動"},
    {"MUTE", "静音", "靜音"},
    {"ECHO", "回声", "回聲"},
    {"REVERB", "混响", "混響"},
    {"OFF", "关", "關"},
    {"ON", "开", "開"},
    // displays and list items
    {"Mode 11", "模式 11", "模式 11"},
    {"EQ BYPASSED", "均衡已直通", "均衡已直通"},
    {"Custom", "自定义", "自定義"},
    {"Room", "房间", "房間"},
    {"Small Hall", "小厅", "小廳"},
    {"Large Hall", "大厅", "大廳"},
    {"Voice", "人声", "人聲"},
    {"Auto", "自动", "自動"},
    {"Manual", "手动", "手動"},
    // names that stay as they are: memory modes, filter designs, levels, graph markers
    {"POP", "POP", "POP"},
    {"PRO", "PRO", "PRO"},
    {"STE", "STE", "STE"},
    {"P01", "P01", "P01"},
    {"P02", "P02", "P02"},
    {"P03", "P03", "P03"},
    {"P04", "P04", "P04"},
    {"P05", "P05", "P05"},
    {"P06", "P06", "P06"},
    {"P07", "P07", "P07"},
    {"LinkWitz 48dB", "LinkWitz 48dB", "LinkWitz 48dB"},
    {"LinkWitz 24dB", "LinkWitz 24dB", "LinkWitz 24dB"},
    {"ButterWorth 12dB", "ButterWorth 12dB", "ButterWorth 12dB"},
    {"ButterWorth 24dB", "ButterWorth 24dB", "ButterWorth 24dB"},
    {"Bessel 24dB", "Bessel 24dB", "Bessel 24dB"},
    {"Bessel 12dB", "Bessel 12dB", "Bessel 12dB"},
    {"EQ", "EQ", "EQ"},
    {"LP", "LP", "LP"},
    {"HP", "HP", "HP"},
    {"L", "L", "L"},
    {"H", "H", "H"},
    {"-6dB", "-6dB", "-6dB"},
    {"-3dB", "-3dB", "-3dB"},
    {"0dB", "0dB", "0dB"},
    {"+3dB", "+3dB", "+3dB"},
};

}  // namespace

std::span<const LegendText> LegendTable() { return kLegends; }

const LegendText* FindLegend(const QString& english) {
  for (const LegendText& row : kLegends) {
    if (english == QLatin1String(row.english)) return &row;
  }
  return nullptr;
}

QString LegendIn(const QString& english, UiLanguage language) {
  const LegendText* row = FindLegend(english);
  if (row == nullptr) return english;
  switch (language) {
    case UiLanguage::SimplifiedChinese:
      return QString::fromUtf8(row->simplified);
    case UiLanguage::TraditionalChinese:
      return QString::fromUtf8(row->traditional);
    case UiLanguage::English:
      break;
  }
  return english;
}

bool NeedsCjkFace(const QString& text) {
  for (const QChar c : text) {
    if (c.script() == QChar::Script_Han) return true;
  }
  return false;
}

}  // namespace halvo::skingen
