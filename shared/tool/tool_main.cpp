// How a tool's work ends: its status, or its failure as one line and status 1.
#include "shared/tool/tool_main.h"

#include <exception>
#include <new>
#include <string>

#include "shared/tool/signal_cleanup.h"
#include "shared/tool/tool_failure.h"
#include "shared/tool/visible_text.h"

namespace lb::tool {

int runToolWork(std::string_view tool, const Drives& drives, const std::function<int()>& work, std::ostream& err) {
  removeTemporariesOnSignals();
  std::string line;
  int status = 1;
  try {
    return work();
  } catch (const ToolFailure& e) {
    line = failureLine(e, drives);
    status = e.status();
  } catch (const LbError& e) {
    line = failureLine(ToolFailure(e), drives);
  } catch (const std::bad_alloc&) {
    line = failureLine(ToolFailure(LbError(ErrorNumber::OutOfMemory, "out of memory")), drives);
  } catch (const std::exception& e) {
    line = e.what();
  }
  // The line may quote an input's field: one line, its control bytes shown as escapes.
  err << tool << ": " << visibleText(line) << "\n";
  return status;
}

}  // namespace lb::tool
