// The article export and import of the options dialog: the articles of one manufacturer written to an article
// file (componentdb/article_file.h), and an article file read back into the component table, each with a modal
// progress window the user can cancel.
#pragma once

#include <functional>
#include <string>

#include "platform/win_types.h"

class CWnd;

// Runs the manufacturer choice, then writes that manufacturer's articles in [Last] "Sort" order to the file the
// user picks, rewritten with a header line or appended to.
void ExportArticles(CWnd* parent);

// What the import registers in the settings file, told before it is written there (also when the write then
// fails, and again when the same import runs again): each manufacturer new to [Hersteller], and each class new to
// the class list of its manufacturer (the manufacturer as the file gives it, trimmed). A name the settings file
// cannot hold is neither registered nor told: the import says it at its end.
struct ImportRegistrations {
  std::function<void(const std::string& manufacturer)> manufacturer;
  std::function<void(const std::string& manufacturer, const std::string& klasse)> klasse;
};

// Reads the article file the user picks: each article updated where the manufacturer and the article number
// (without case) find it, else added; the article numbers taken only with `withArticleNumbers`. Then the
// manufacturers and classes met are registered in the settings file, each told to `registered`; those whose names
// the file cannot hold are said once, with why (componentdb/unregistered_names.h).
void ImportArticles(BOOL withArticleNumbers, const ImportRegistrations& registered);
