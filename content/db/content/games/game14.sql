INSERT INTO GameState (GameID, Lv) VALUES (14, 1);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (14, '3인 줄 알았더니 8이었네요!', '꼬리 뒤에 무언가' || char(10) || '가려져 있지 않나요?',
   '꼬리를 옆으로 끌어 보세요.' || char(10) || '9 더하기 8은 17이에요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (14, 'WhatAnwser', '땡! 문제를 전부 본 게 맞나요?');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (14, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (14, 'Imp', 'Smug', 1, '덧셈 시간! 정답 카드를 눌러 봐.' || char(10) || '9 더하기 3, 아주 쉽지?'),
  (14, 'Oona', 'Think', 0, '너무 쉬워서 수상한데…' || char(10) || '칠판을 잘 살펴보자.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (14, 'Imp', 'Angry', 1, '앗, 꼬리를 치우면 반칙이야!'),
  (14, 'Oona', 'Happy', 0, '문제는 끝까지 잘 봐야 하는 법!');
