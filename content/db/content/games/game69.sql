INSERT INTO GameState (GameID, Lv) VALUES (69, 2);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (69, '거울 속 21은 15였어요.', '숫자 아래의 글자가 어딘가 이상하지 않나요?', '거울에 비친 사진이에요. 좌우를 뒤집어 읽고 15를 입력하세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (69, 'ReverseFloor', '앗, 그 층이 아니에요.' || char(10) || '사진을 다시 볼까요?');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (69, 1, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (69, 'Imp', 'Smug', 1, '고양이와 기념사진을 찍었지.' || char(10) || '몇 층인지도 다 나왔다고!'),
  (69, 'Oona', 'Think', 0, '고양이가 있는 층을 입력하고' || char(10) || '엘리베이터를 부르자.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (69, 'Oona', 'Cheer', 0, '거울 앞에서 찍은 거, 다 보였거든!'),
  (69, 'Imp', 'Angry', 1, '내 팔이 짧아서 어쩔 수 없었다고!');
