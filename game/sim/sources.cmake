list(APPEND HV_GAME_SOURCES
  sim/AutoPlan.cpp
  sim/AutoPlayer.cpp
  sim/BedWalker.cpp
  sim/GhostAutoPlan.cpp
  sim/GhostAutoPlayer.cpp
  sim/MatchObserver.cpp
  sim/MatchRunner.cpp
  sim/PlanBuilder.cpp
  sim/PlanJson.cpp
  sim/SimReportWriter.cpp
  sim/SimSettings.cpp
  sim/SimSummary.cpp
  sim/SimWorkers.cpp
  sim/Simulator.cpp
  sim/StickWalker.cpp)
