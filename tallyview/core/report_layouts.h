#pragma once
// Where the sales tool finds its values in the register's records: field
// block, offset within the block and byte count. Blocks 8, 9 and 10 hold the
// totals X1, X2 and X3: the amount in bytes 0-4 and the quantity (or count)
// in bytes 5-8, signed packed.

namespace tallyview {

inline constexpr int kCodeBlock = 0;
inline constexpr int kNameBlock = 4;
inline constexpr int kDeptNameBytes = 16;
inline constexpr int kPluNameBytes = 16;
inline constexpr int kClerkNameBytes = 12;

// The total block of X1 (X2 and X3 follow it).
inline constexpr int kFirstTotalBlock = 8;
inline constexpr int kAmountOffset = 0;
inline constexpr int kAmountBytes = 5;
inline constexpr int kCountOffset = 5;
inline constexpr int kCountBytes = 4;
// The hourly record's second count (items) after its first (customers).
inline constexpr int kSecondCountOffset = 9;

// Department: byte 4 of block 1, bit 1 marks a minus department.
inline constexpr int kDeptFlagsBlock = 1;
inline constexpr int kDeptFlagsOffset = 4;
// PLU: its department's number, block 1.
inline constexpr int kPluDeptBlock = 1;
// FuncText: the function's name, block 1.
inline constexpr int kFunctionNameBlock = 1;
inline constexpr int kFunctionNameBytes = 12;

}  // namespace tallyview
