list(APPEND HV_GAME_SOURCES
  survivors/AIBuildController.cpp
  survivors/AICharactor.cpp
  survivors/BaseCharactor.cpp
  survivors/KeyboardMoveInput.cpp
  survivors/MainCharactorController.cpp
  survivors/PetCharactor.cpp
  survivors/WalkableStep.cpp
)
