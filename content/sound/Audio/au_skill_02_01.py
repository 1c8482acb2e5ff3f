"""A fire bottle is thrown: glass rings and the rag flutters."""

sound = effect(clank(0.12, 2100) * 0.25, whoosh(0.36, 400, 1300, 700) * wobble(0.36, 17, 0.5))
