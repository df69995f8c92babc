#pragma once
// What the file dialogs offer for the CSV files the windows write (samples, sweep tables).

namespace tarvik {

inline constexpr const char* kCsvFilters = "CSV files (*.csv);;All files (*)";
// Given to a chosen name that has no ending.
inline constexpr const char* kCsvSuffix = "csv";

}  // namespace tarvik
