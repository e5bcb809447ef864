list(APPEND HV_GAME_SOURCES
  survivors/AICharactor.cpp
  survivors/BaseCharactor.cpp
  survivors/KeyboardMoveInput.cpp
  survivors/MainCharactorController.cpp
  survivors/WalkableStep.cpp
)
