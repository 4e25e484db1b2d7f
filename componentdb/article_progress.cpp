// The article progress window: its start and its check for a cancel between steps.
#include "componentdb/article_progress.h"

#include "foundation/progress_wnd.h"

void BeginArticleProgress(CProgressWnd& progress, const char* title, int upper) {
  progress.SetRange(0, upper, 1);
  progress.SetText("1");
  progress.BeginModal(title, TRUE);
  progress.Show();
  progress.SetForegroundWindow();
}

bool ArticleProgressCancelled(CProgressWnd& progress) {
  progress.PumpMessages(TRUE);
  progress.UpdateWindow();
  return progress.m_cancelled;
}
