// LBGRAPH: the expense chart of one or more category totals files.
#include "chart/chart_program.h"

int main() { return lb::runProgramMain(lb::startChartProgram); }
