# The key scripts of a walk through the demo lesson (its first theme), for
# the window benchmarks: sourced by bench/writer/*.sh.

# The keys of the demo lesson: the glove, the sign-in, the waits of lines 17
# to 25 (then the chooser); the first theme, the answer, line 35's wait (then
# the five prompts), five ideas (then the free list).
to_chooser='Space "Ann Lee" Enter "y" Enter Space Space Space Space'
to_free_list="$to_chooser"' Enter "dolphins" Enter Space "a" Enter "b" Enter "c" Enter "d" Enter "e" Enter'
# On to the end: F10 ends the list; the three theme messages, the sentence
# to complete, the topic sentence, three body sentences about the first
# ideas, F10, the closing sentence; the pick screen, the three organizing
# pages, F10 and Y to leave the last; the output screen's F10 saves and ends.
whole_walk="$to_free_list"' F10 Space Space Space "fun to watch" Enter "Dolphins are my favorite animal" Enter Space
Enter "They are gray" Enter Space Enter "They swim fast" Enter Space Enter "They eat fish" Enter Space F10
"I love dolphins" Enter Space Enter Enter Enter Enter Enter Space Space F10 "y" Space F10'

