/*
 * Wraps the table bytes that the build links in as text and parses them once, on the first
 * builtinBank call. A table fault is printed and ends the program instead of reaching the caller.
 */
#include <cstdlib>
#include <iostream>

#include "questions/bank.h"

// The bytes of questions/otazky.tsv, linked in by the build.
extern "C" const unsigned char zk_bank_table[];
extern "C" const unsigned char zk_bank_table_end[];

namespace zk {

namespace {

Bank parseBuiltinTable() {
  const std::string_view table(reinterpret_cast<const char*>(zk_bank_table),
                               static_cast<std::size_t>(zk_bank_table_end - zk_bank_table));
  try {
    return parseBank(table);
  } catch (const BankError& e) {
    std::cerr << e.what() << '\n';
    std::exit(1);
  }
}

}  // namespace

const Bank& builtinBank() {
  // A function-local static, so the table is parsed on the first call only and every later call
  // returns the same Bank.
  static const Bank bank = parseBuiltinTable();
  return bank;
}

}  // namespace zk
