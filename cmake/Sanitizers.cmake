# The asan preset: AddressSanitizer + UndefinedBehaviorSanitizer on everything we build.
if(GAME_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Code that only leak checking needs (the backend keeps the GL driver loaded to the end).
  add_compile_definitions(GAME_SANITIZE)
endif()
# The tsan preset: ThreadSanitizer on everything we build (clang; not combinable with the above).
option(GAME_SANITIZE_THREAD "Build with ThreadSanitizer" OFF)
if(GAME_SANITIZE_THREAD)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
