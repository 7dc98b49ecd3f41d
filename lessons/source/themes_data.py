"""The topic texts of the demo lesson's themes, one entry a theme file.

"ideas" holds, for each pre-writing prompt, the prompt and its help and then
the writing prompt and its help that go with it in the body block. A "%s" is
filled with the student's answer to the question; a backslash ends a line on
the screen.
"""

THEMES = {
    "animals.thm": {
        "title": "My Favorite Animal",
        "title_help": "Write about an animal you love: a pet, a farm animal, or a wild animal from"
                      " anywhere in the world.",
        "question": "Which animal do you like best?\\Type its name, for example: dolphins, horses,"
                    " or a cat named Tiger.",
        "question_help": "Type the name of the animal you want to write about, then press ENTER. It"
                         " can be your own pet or any animal you like.",
        "ideas": [
            ("What does your animal look like? Think about its size, its color, and its fur,"
             " feathers or scales.",
             "Type a few describing words, like: big brown eyes, soft gray fur, long bushy tail.",
             "Write a sentence that describes how your animal looks. Use the describing words on"
             " your list.",
             "For example: Dolphins have smooth gray skin and a long nose called a beak."),
            ("Where does your animal live?",
             "Think about its home: a house, a farm, a forest, the ocean, a desert or a zoo. Type"
             " a few words.",
             "Write a sentence that tells where your animal lives.",
             "For example: Dolphins live in the ocean and swim together in groups called pods."),
            ("What does your animal eat?",
             "Type the foods it likes, for example: fish and squid, carrots and hay, dog food and"
             " treats.",
             "Write a sentence that tells what your animal eats.",
             "For example: Dolphins eat fish and squid, and they find them by making clicking"
             " sounds."),
            ("What can your animal do? What is special about it?",
             "Think about how it moves, plays or helps people. For example: swims very fast,"
             " learns tricks, fetches a ball.",
             "Write a sentence that tells what your animal can do.",
             "For example: Dolphins can leap high out of the water and even learn tricks."),
            ("Why do you like this animal so much?",
             "Type a reason or two, like: it is funny, it is my best friend, it is very smart.",
             "Write a sentence that tells why you like %s so much.",
             "For example: I like dolphins because they always seem to be smiling."),
        ],
        "about": "animals",
        "topic_sentence": "My favorite animal is the dolphin, because it is smart, friendly and"
                          " fun to watch.",
        "concluding_sentence": "That is why I think dolphins are the most amazing animals in the"
                               " sea.",
        "complete": "Of all the animals in the world,",
    },
    "bestday.thm": {
        "title": "The Best Day Ever",
        "title_help": "Write about the best day you have ever had: a birthday, a trip, a holiday,"
                      " or just a perfect day at home.",
        "question": "What was the best day you ever had?\\Type a few words about it, for example:"
                    " my ninth birthday, or our day at the beach.",
        "question_help": "Think of one special day that you remember well. Type a few words that"
                         " name it, then press ENTER.",
        "ideas": [
            ("When did it happen? How old were you?",
             "For example: last summer, on my birthday, when I was eight.",
             "Write a sentence that tells when your special day happened.",
             "For example: It happened last June, on the day I turned nine."),
            ("Where were you, and who was with you?",
             "For example: at the lake with my family, at home with my best friend.",
             "Write a sentence that tells where you were and who was with you.",
             "For example: My mom, my dad and my little sister came with me to Funland Park."),
            ("What did you do that day?",
             "Type a few of the things you did, like: went swimming, ate cake, rode a roller"
             " coaster.",
             "Write a sentence about something you did on that day.",
             "For example: We rode the giant roller coaster three times in a row."),
            ("What did you see, hear, taste or smell?",
             "Use your senses! For example: fireworks, waves crashing, warm pizza, fresh popcorn.",
             "Write a sentence that tells what you saw, heard, tasted or smelled.",
             "For example: I could smell fresh popcorn and hear people laughing on the rides."),
            ("How did you feel? Why was the day so special?",
             "For example: happy and excited, proud, surprised, it was my first time.",
             "Write a sentence that tells how you felt on that day.",
             "For example: I felt so happy that I smiled all the way home."),
        ],
        "about": "a special day",
        "topic_sentence": "The best day I ever had was my ninth birthday, when my family took me"
                          " to an amusement park.",
        "concluding_sentence": "I will never forget that wonderful birthday at the amusement"
                               " park.",
        "complete": "That day was the best day ever because",
    },
    "food.thm": {
        "title": "My Favorite Food",
        "title_help": "Write about a food you really love to eat. It could be a meal, a snack, a"
                      " fruit or a dessert.",
        "question": "What is your favorite food?\\Type its name, for example: pizza, or apple"
                    " pie.",
        "question_help": "Type the name of one food that you really like, then press ENTER.",
        "ideas": [
            ("How does your food look?",
             "Think about its color and its shape. For example: round and flat, golden brown,"
             " covered with cheese.",
             "Write a sentence that describes how %s looks.",
             "For example: A pizza is round and flat, and it is covered with melted cheese."),
            ("How does it taste and smell?",
             "For example: sweet, salty, spicy, crunchy, cheesy, warm and buttery.",
             "Write a sentence that tells how your food tastes and smells.",
             "For example: Pizza tastes cheesy and salty, and it smells wonderful when it comes"
             " out of the oven."),
            ("How is it made, or where do you get it?",
             "For example: baked in an oven, from the pizza shop on Main Street, Grandma makes"
             " it.",
             "Write a sentence that tells how your food is made or where you get it.",
             "For example: My dad and I make our own pizza dough on Saturday mornings."),
            ("When do you like to eat it?",
             "For example: on Friday nights, at parties, after soccer games, on my birthday.",
             "Write a sentence that tells when you like to eat it.",
             "For example: We always have pizza on Friday nights while we watch a movie."),
        ],
        "about": "food",
        "topic_sentence": "My favorite food is pizza, because it is hot, cheesy and delicious.",
        "concluding_sentence": "Pizza is the tastiest food in the world, and I could eat it every"
                               " day.",
        "complete": "If I could choose just one food to eat forever,",
    },
    "friend.thm": {
        "title": "A Good Friend",
        "title_help": "Write about a friend who is special to you: a classmate, a neighbor, a"
                      " cousin, or even a grown-up.",
        "question": "Who is a good friend of yours?\\Type a name, for example: Maria, or my cousin"
                    " Sam.",
        "question_help": "Type the name of the friend you want to write about, then press ENTER.",
        "ideas": [
            ("How did you meet your friend?",
             "For example: in first grade, at soccer practice, we live on the same street.",
             "Write a sentence that tells how you met your friend.",
             "For example: I met Maria on the first day of second grade, when she sat next to"
             " me."),
            ("What does your friend look like?",
             "For example: tall, curly red hair, a big smile, always wears a baseball cap.",
             "Write a sentence that describes how your friend looks.",
             "For example: Maria has long dark hair and the biggest smile in our class."),
            ("What do you like to do together?",
             "For example: ride bikes, build forts, play video games, tell jokes.",
             "Write a sentence about something you like to do together.",
             "For example: After school we ride our bikes to the park and race each other."),
            ("What makes your friend a good friend?",
             "For example: kind, funny, shares snacks, helps me with math, keeps secrets.",
             "Write a sentence that tells what makes %s a good friend.",
             "For example: Maria always helps me when I have trouble with my math homework."),
        ],
        "about": "a friend",
        "topic_sentence": "My best friend is Maria, and she is the kindest person I know.",
        "concluding_sentence": "Maria is a true friend, and I am lucky to have her.",
        "complete": "A good friend like mine",
    },
    "games.thm": {
        "title": "A Game I Love to Play",
        "title_help": "Write about a game or a sport you enjoy: a board game, a video game, a"
                      " playground game or a team sport.",
        "question": "What game or sport do you love to play?\\Type its name, for example: soccer,"
                    " or hide-and-seek.",
        "question_help": "Type the name of the game or sport you want to write about, then press"
                         " ENTER.",
        "ideas": [
            ("Where do you play it, and who plays with you?",
             "For example: at the park with my team, in the backyard with my brothers.",
             "Write a sentence that tells where you play and who plays with you.",
             "For example: I play soccer at Lincoln Park with my team, the Tigers."),
            ("What do you need to play it?",
             "For example: a ball and two goals, a board and dice, a good hiding place.",
             "Write a sentence that tells what you need to play %s.",
             "For example: All you need for soccer is a ball, two goals and a big field."),
            ("How do you play? What are the rules?",
             "For example: kick the ball into the goal, no hands allowed, the seeker counts to"
             " twenty.",
             "Write a sentence that explains how the game is played.",
             "For example: Each team tries to kick the ball into the other team's goal without"
             " using their hands."),
            ("How do you win?",
             "For example: score the most goals, get all your pieces home, be the last one"
             " found.",
             "Write a sentence that tells how you win.",
             "For example: The team that scores the most goals wins the game."),
            ("Why is it so much fun?",
             "For example: I run fast, I play with my friends, it is exciting, I love to win.",
             "Write a sentence that tells why the game is so much fun.",
             "For example: Soccer is exciting because the game can change in just one second."),
        ],
        "about": "a game",
        "topic_sentence": "Soccer is my favorite sport, because it is fast, exciting and fun to"
                          " play with friends.",
        "concluding_sentence": "That is why soccer is the best game I know.",
        "complete": "When I play my favorite game,",
    },
    "places.thm": {
        "title": "A Place I Love",
        "title_help": "Write about a place that is special to you: a park, a beach, a city, a"
                      " relative's house, or your own room.",
        "question": "What place do you love to visit?\\Type its name, for example: the beach, or"
                    " Grandma's farm.",
        "question_help": "Type the name of the place you want to write about, then press ENTER.",
        "ideas": [
            ("Where is this place? How do you get there?",
             "For example: in the country, two hours by car, across the street, by train.",
             "Write a sentence that tells where this place is.",
             "For example: My grandparents' farm is two hours away, at the end of a long dirt"
             " road."),
            ("What do you see there?",
             "For example: tall red barn, cows and horses, fields of corn, a big pond.",
             "Write a sentence that tells what you see there.",
             "For example: There is a tall red barn, a big pond, and fields of corn as far as"
             " you can see."),
            ("What do you hear and smell there?",
             "For example: roosters crowing, the wind in the trees, fresh hay, Grandma's"
             " cookies.",
             "Write a sentence that tells what you hear or smell there.",
             "For example: Every morning the roosters crow, and the kitchen smells like fresh"
             " bread."),
            ("What do you do there?",
             "For example: feed the chickens, ride a tractor, fish in the pond, climb trees.",
             "Write a sentence about something you do there.",
             "For example: I help Grandpa feed the chickens and collect their eggs."),
            ("How do you feel when you are there?",
             "For example: happy, calm, free, excited, at home.",
             "Write a sentence that tells how you feel at %s.",
             "For example: I feel calm and happy when I sit by the pond and watch the ducks."),
        ],
        "about": "a special place",
        "topic_sentence": "My favorite place to visit is my grandparents' farm in the country.",
        "concluding_sentence": "The farm is a place I will always love to visit.",
        "complete": "There is no place quite like",
    },
    "seasons.thm": {
        "title": "My Favorite Season",
        "title_help": "Write about the season you like best: spring, summer, fall or winter.",
        "question": "Which season do you like best?\\Type its name: spring, summer, fall or"
                    " winter.",
        "question_help": "Type the name of one season, then press ENTER.",
        "ideas": [
            ("What is the weather like in your season?",
             "For example: hot and sunny, cool and windy, snowy and cold, warm rain.",
             "Write a sentence that tells about the weather in %s.",
             "For example: In winter the air is cold and crisp, and snow covers everything."),
            ("What do you see outside?",
             "For example: colorful leaves, green grass, snowmen, flowers blooming.",
             "Write a sentence that tells what you see outside in your season.",
             "For example: The trees are white with snow, and there are snowmen in every"
             " yard."),
            ("What do you like to do in this season?",
             "For example: swim in the pool, rake leaves, go sledding, fly kites.",
             "Write a sentence about something you like to do in your season.",
             "For example: My friends and I go sledding down the big hill behind our school."),
            ("What holidays or special days come in this season?",
             "For example: my birthday, the Fourth of July, Thanksgiving, the last day of"
             " school.",
             "Write a sentence about a holiday or special day in your season.",
             "For example: On New Year's Eve we stay up late and watch the fireworks."),
            ("What do you wear?",
             "For example: shorts and sandals, a warm coat, mittens, a raincoat and boots.",
             "Write a sentence that tells what you wear in your season.",
             "For example: I wear my puffy blue coat, a wool hat and warm mittens."),
        ],
        "about": "a season",
        "topic_sentence": "Winter is my favorite season, because it brings snow, holidays and"
                          " cozy days at home.",
        "concluding_sentence": "For all these reasons, winter is the best season of the year.",
        "complete": "My favorite time of the year is",
    },
    "superpow.thm": {
        "title": "If I Had a Superpower",
        "title_help": "Use your imagination! Write about a superpower you wish you had, and what"
                      " you would do with it.",
        "question": "What superpower would you like to have?\\Type it, for example: flying, or"
                    " being invisible.",
        "question_help": "Type the superpower you would choose, then press ENTER. It can be any"
                         " power you can imagine.",
        "ideas": [
            ("What would you be able to do with your power?",
             "For example: fly over the city, walk through walls, run faster than a car.",
             "Write a sentence that tells what your power lets you do.",
             "For example: I could fly high above the clouds, faster than any airplane."),
            ("What would you look like? Would you wear a costume?",
             "For example: a red cape, a mask, silver boots, glowing eyes.",
             "Write a sentence that describes how you would look.",
             "For example: I would wear a bright blue cape and silver boots."),
            ("How would you use your power to help people?",
             "For example: rescue lost pets, carry food to people in need, stop floods.",
             "Write a sentence that tells how you would help people.",
             "For example: I would fly over the mountains and rescue lost hikers."),
            ("What fun things would you do with it?",
             "For example: visit faraway countries, play tricks on my brother, win every race.",
             "Write a sentence about something fun that %s would let you do.",
             "For example: On weekends I would fly to the beach for a swim and be home for"
             " lunch."),
            ("Would there be any problems with your power?",
             "For example: keeping it a secret, getting tired, bumping into birds.",
             "Write a sentence about a problem your power might cause.",
             "For example: It would be hard to keep my power a secret from my friends."),
        ],
        "about": "a superpower",
        "topic_sentence": "If I could have any superpower, I would choose to fly like a bird.",
        "concluding_sentence": "Flying would be the most amazing superpower of all.",
        "complete": "If I really had a superpower,",
    },
}
