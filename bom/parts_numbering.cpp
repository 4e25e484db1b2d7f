// Ordering and numbering of the parts-list entries. The sorts are the stable orders that repeated passes of
// neighbour exchanges on a strictly greater key (or smaller position) would give, built as stable sorts.
#include "bom/parts_numbering.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <climits>
#include <vector>

#include "platform/codepage.h"
#include "platform/number_text.h"

namespace {

std::vector<CMyStkListe*> Pointers(const CStkListeArray& entries) {
  std::vector<CMyStkListe*> list;
  list.reserve(static_cast<std::size_t>(entries.GetSize()));
  for (INT_PTR i = 0; i < entries.GetSize(); ++i) list.push_back(entries[i]);
  return list;
}

void StorePointers(CStkListeArray& entries, const std::vector<CMyStkListe*>& list) {
  for (std::size_t i = 0; i < list.size(); ++i) entries.SetAt(static_cast<INT_PTR>(i), list[i]);
}

bool EqualKeys(const CMyStkListe* a, const CMyStkListe* b) {
  return qv::CompareNoCase(a->displayKey, b->displayKey) == 0;
}

}  // namespace

void SortEntriesByKey(CStkListeArray& entries) {
  if (entries.GetSize() < 2) return;
  std::vector<CMyStkListe*> list = Pointers(entries);
  std::stable_sort(list.begin(), list.end(), [](const CMyStkListe* a, const CMyStkListe* b) {
    return qv::CompareNoCase(a->displayKey, b->displayKey) < 0;
  });
  StorePointers(entries, list);
}

double GetMaxPosition(const CStkListeArray& entries) {
  double greatest = 0.0;
  for (INT_PTR i = 0; i < entries.GetSize(); ++i) greatest = std::max(greatest, entries[i]->position);
  return greatest;
}

void SortEntriesByPosition(CStkListeArray& entries) {
  if (entries.GetSize() < 2) return;
  std::vector<CMyStkListe*> list = Pointers(entries);
  std::stable_sort(list.begin(), list.end(),
                   [](const CMyStkListe* a, const CMyStkListe* b) { return a->position < b->position; });
  StorePointers(entries, list);
}

int GroupAndNumberEntries(CStkListeArray& entries, double first, double step) {
  double next = first + step;
  const INT_PTR n = entries.GetSize();
  // Closes the run of entries [begin, end) as group g with count c; a run that took the next free number moves
  // it on at once.
  auto closeRun = [&](INT_PTR begin, INT_PTR end, int g, int c) {
    bool tookNumber = false;
    for (INT_PTR i = begin; i < end; ++i) {
      CMyStkListe* entry = entries[i];
      entry->equalCount = c;
      entry->groupNo = g;
      if (entry->quantity == 0.0f) entry->quantity = static_cast<float>(c);
      if (entry->position == 0.0) {
        entry->position = next;
        tookNumber = true;
      }
    }
    if (tookNumber) next += step;
  };
  if (n == 0) return 0;
  if (n == 1) {
    closeRun(0, 1, 0, 1);
    return 0;
  }
  int group = 0;
  int count = 1;
  INT_PTR runStart = 0;
  for (INT_PTR i = 1; i < n; ++i) {
    if (EqualKeys(entries[i], entries[i - 1])) {
      if (entries[i]->isBalloon == 0) ++count;
    } else {
      closeRun(runStart, i, group, count);
      ++group;
      count = 1;
      runStart = i;
    }
    if (i == n - 1) closeRun(runStart, n, group, count);
  }
  return group;
}

void RenumberGroups(CStkListeArray& entries) {
  int previousOld = 0;
  int previousNew = 0;
  for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
    CMyStkListe* entry = entries[i];
    const int old = entry->groupNo;
    entry->groupNo = i == 0 ? 0 : (old == previousOld ? previousNew : previousNew + 1);
    previousOld = old;
    previousNew = entry->groupNo;
  }
}

namespace qv::bom {

bool HeldExactly(double position) { return std::fabs(position) <= kLargestExactPosition; }

double NextFreeNumber(double start, double step, double greatestPosition) {
  const double m = std::trunc(greatestPosition);
  if (!(m >= start)) return start;  // also a start or greatest position that is no number
  if (!(step > 0.0)) return std::nextafter(m, HUGE_VAL);
  // The member of the sequence counted, not reached by additions: with a step too small for the greatest position
  // a sum stops growing before it passes m.
  const double steps = std::floor((m - start) / step) + 1.0;
  const double next = start + steps * step;
  return next > m ? next : std::nextafter(m, HUGE_VAL);
}

bool StepAdvancesAt(double step, double greatestPosition) {
  if (!(step > 0.0) || !std::isfinite(step) || !std::isfinite(greatestPosition)) return false;
  const double at = std::max(greatestPosition, 0.0);
  return at + step > at;
}

int OrderAndNumberEntries(CStkListeArray& entries, double start, double step) {
  if (!(step > 0.0)) step = 1.0;
  SortEntriesByKey(entries);
  const double next = NextFreeNumber(start, step, GetMaxPosition(entries));
  SortEntriesByPosition(entries);
  GroupAndNumberEntries(entries, next - step, step);
  SortEntriesByPosition(entries);
  RenumberGroups(entries);
  return entries.GetSize() > 0 ? entries[entries.GetSize() - 1]->groupNo : 0;
}

int OutputNumberingBase(int greatestPosition) {
  constexpr int kStep = 10;
  if (greatestPosition <= kStep) return kStep;
  // The smallest multiple of ten not below m, as adding ten from ten until m is reached would give.
  const long long base = (static_cast<long long>(greatestPosition) + kStep - 1) / kStep * kStep;
  return static_cast<int>(std::min<long long>(base, INT_MAX / kStep * kStep));
}

int NumberOutputEntries(CStkListeArray& entries, int greatestPosition) {
  SortEntriesByKey(entries);
  const int base = OutputNumberingBase(greatestPosition);
  SortEntriesByKey(entries);
  GroupAndNumberEntries(entries, static_cast<double>(base), 10.0);
  SortEntriesByPosition(entries);
  RenumberGroups(entries);
  return base;
}

const CMyStkListe* FirstInexactPosition(const CStkListeArray& entries) {
  for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
    if (!HeldExactly(entries[i]->position)) return entries[i];
  }
  return nullptr;
}

std::string InexactPositionText(const std::string& number, const std::string& part) {
  const std::string largest = qv::Printf("%.0f", kLargestExactPosition);
  return "Die Positionsnummer " + number + (part.empty() ? std::string() : " von \"" + part + "\"") +
         " kann die Stückliste nicht genau halten: ihre Positionsnummern reichen bis " + largest + ".";
}

std::string ExactNumberText(double value) {
  char number[32];
  return std::string(number, std::to_chars(number, number + sizeof number, value).ptr);
}

}  // namespace qv::bom
