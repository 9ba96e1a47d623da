#pragma once
// A day of sales as the register reports it to the sales tool: its clock, its
// machine options and the totals files, built on the programmed files (the
// departments, PLUs, clerks and function names of the initial values) so that
// every name and code agrees with the programming data. The totals agree with
// each other: the PLUs add up to their departments, the departments to the
// transaction report, the clerks and the hours to the day.

#include <string>
#include <string_view>
#include <vector>

#include "data/model/record_text.h"

namespace register_model {

// The programmed files the day is built on (records of the model's layouts).
struct ProgrammedFiles {
  std::vector<RecordText> funcText;
  std::vector<RecordText> dept;
  std::vector<RecordText> plu;
  std::vector<RecordText> clerk;
};

// The size of the day: 0 keeps the programmed PLUs (clerks); more makes that
// many PLUs (clerks) of generated names, for measurements on large readings.
struct SalesDayShape {
  int pluCount = 0;
  int clerkCount = 0;
};

// One line of the register's transaction report: the function it totals and
// what the catalogue of the sales tool calls it (UTF-8).
struct TransactionFunction {
  int function = 0;  // the function number, four BCD digits in the record
  std::string_view name;
};

// The functions of the transaction report in the register's order: line k of
// the report is element k - 1.
const std::vector<TransactionFunction>& TransactionFunctions();

struct SalesDay {
  // 2024-03-15 (a Friday) 21:30, whole-number quantities, amounts in yen.
  RecordText clock;
  RecordText options;
  std::vector<RecordText> funcText;
  std::vector<RecordText> trans;
  std::vector<RecordText> dept;
  std::vector<RecordText> plu;
  std::vector<RecordText> clerk;
  std::vector<std::vector<RecordText>> clerkSales;  // CsrSal: one part per clerk record
  std::vector<RecordText> hourly;                   // the 24 hours of the day
};

// Throws std::invalid_argument when a programmed record is not of its file.
SalesDay MakeSalesDay(const ProgrammedFiles& programmed, const SalesDayShape& shape = {});

}  // namespace register_model
