// Command "103": the information blocks of the drawing's components brought up to date from the component table.
#pragma once

#include <cstdint>
#include <string>

// Groups beyond this many are not updated: the walk stops when the list is full.
constexpr int kMaxUpdatedGroups = 9999;

// Rewrites the information block of every group of the drawing whose article the component table holds.
void UpdateArticleInfo();

// The element callback of the walk: keeps the handle of every group header it is given; 2 (stop) once the list is
// full.
int32_t CollectGroupHeader(void* record);

// The article number of a group: its macro name after the last backslash, without the extension ".mac" (in any
// case of letters) when it ends with it.
std::string ArticleNumberOfMacro(const std::string& macroName);
