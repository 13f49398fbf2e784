#pragma once

// Text forms of preset-file records for the halvo-preset tool: one line per record, naming
// the page and, where the page's item list has one, the item.
//
//   DescribeRecord(image, address, slot)   "256\t0\tPageMic1\t高通滤波器\tKind=2 Value=74 (80.3 Hz)
//   ..." DiffImages(a, b)                       one line per differing field of each record

#include <string>
#include <vector>

#include "params/parameter_store.h"

namespace halvo::preset_tool {

std::string DescribeRecord(const RecordImage& image, int address, int slot);
std::vector<std::string> DiffImages(const RecordImage& a, const RecordImage& b);

}  // namespace halvo::preset_tool
