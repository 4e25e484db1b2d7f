// The modal progress window of the article export and import, which the user can cancel.
#pragma once

class CProgressWnd;

// Ranges the bar from 0 to `upper`, shows "1", makes the window modal under `title` and brings it to the front.
void BeginArticleProgress(CProgressWnd& progress, const char* title, int upper);

// Lets the window dispatch the waiting messages (Esc cancels) and repaint; true when the user cancelled. The caller
// then lets go of the data source's result or transaction and tells the user.
bool ArticleProgressCancelled(CProgressWnd& progress);
