/*
 * Looks up the six compare operators from one table, by index, by word or by op.
 */
#include "core/engine/compare_operators.h"

#include "core/support/check.h"

namespace brenmarrow {

namespace {

// The entries stand in the order the dialog offers them. < and > have no second spelling, so their
// null alternative is skipped.
const CompareOperator operators[compareOperatorCount] = {
    {opEqual, "==", "="},        {opNotEqual, "!=", "<>"},     {opLess, "<", nullptr},
    {opGreater, ">", nullptr},   {opLessEqual, "<=", "=<"},    {opGreaterEqual, ">=", "=>"},
};

}  // namespace

const CompareOperator& compareOperatorAt(int index) {
  BM_FATAL_CHECK(index >= 0 && index < compareOperatorCount);
  return operators[index];
}

CompareOp operatorNamedBy(const XStr& word, bool lameSigns) {
  for (const CompareOperator& o : operators) {
    // The canonical word always matches. With lameSigns, "=" also names opEqual and "<>" names
    // opNotEqual.
    if (word == o.text) return o.op;
    if (lameSigns && o.alternative && word == o.alternative) return o.op;
  }
  return opNone;
}

const char* operatorText(CompareOp op) {
  for (const CompareOperator& o : operators)
    if (o.op == op) return o.text;
  // opNone, and any op missing from the table, give "".
  return "";
}

}  // namespace brenmarrow
